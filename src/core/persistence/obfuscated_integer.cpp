/*
 * Turns an int into scrambled text and back, and lets the JSON codec accept either a plain integer
 * or that text.
 */
#include "core/persistence/obfuscated_integer.h"

#include <fmt/format.h>

namespace gleanwick {
namespace {

constexpr std::int64_t AddValue = 1291;
constexpr std::int64_t MultiplyValue = 7;
constexpr std::string_view Chiffre = "qhzmbtkewr";
/// Longer numbers stop growing here, far beyond what an int can give.
constexpr std::int64_t Largest = 1'000'000'000'000;

} // namespace

// The sign becomes the prefix and the size is scrambled: 5 gives (5 + 1291) * 7 = 9072, and each
// digit picks the letter at its index in Chiffre.
std::string ObfuscationExtensions::ToObfuscatedString(int value) {
    std::string text = value < 0 ? "X" : "Y";
    // Widened first, because the absolute value of the smallest int does not fit into an int.
    for (const char digit : std::to_string((std::abs(std::int64_t{value}) + AddValue) * MultiplyValue)) {
        text += Chiffre[digit - '0'];
    }
    return text;
}

int ObfuscationExtensions::FromObfuscatedString(std::string_view text) {
    if (text.size() < 2) throw std::invalid_argument("Obfuscated string is too short or missing prefix.");
    if (text[0] != 'X' && text[0] != 'Y') throw std::invalid_argument("Obfuscated string must start with 'X' or 'Y'.");
    std::int64_t number = 0;
    for (const char character : text.substr(1)) {
        const std::size_t digit = Chiffre.find(character);
        if (digit == std::string_view::npos)
            throw std::invalid_argument(fmt::format("Invalid character '{}' in obfuscated string.", character));
        // The cap keeps the next multiplication by ten within 64 bits, however long the text is.
        // SaturateToInt then brings the result into range.
        number = std::min(number * 10 + static_cast<std::int64_t>(digit), Largest);
    }
    return SaturateToInt((number / MultiplyValue - AddValue) * (text[0] == 'X' ? -1 : 1));
}

void JsonCodec<ObfuscatedInteger>::Read(const JsonInput& input, ObfuscatedInteger& value) {
    const Json& json = input.Value();
    // A text is taken over as it is and decoded only when GetInteger is called.
    value = json.IsInteger() ? ObfuscatedInteger(SaturateToInt(json.AsInteger())) : ObfuscatedInteger(json.AsString());
}

} // namespace gleanwick
