/*
 * Reads the command line into LaunchOptions and rejects words it does not know. Parse walks
 * through the words once, and an option with a value moves the index past that value. Some options
 * are only checked or skipped here, because the platform layer reads them itself.
 */
#include "scenes/launch_options.h"

#include "core/collections/string_extensions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace gleanwick {
namespace {

// Both limits are themselves allowed.
constexpr int ShortestSide = 200;
constexpr int LongestSide = 8192;

// For "1280x720" the cross is at 4, so the parts are "1280" and "720". For "800" there is no
// cross: both positions are held to the length 3, the second part is empty, and substr does not
// throw for a start beyond the end.
Vec2i ParseSize(std::string_view text) {
    const std::size_t cross = std::min(text.find('x'), text.size());
    const Vec2i size{StringExtensions::ToInt(text.substr(0, cross)),
                     StringExtensions::ToInt(text.substr(std::min(cross + 1, text.size())))};
    if (std::min(size.x, size.y) < ShortestSide || std::max(size.x, size.y) > LongestSide) {
        throw std::invalid_argument(
            fmt::format("--window needs a size such as 1280x720, with sides from {} to {}", ShortestSide, LongestSide));
    }
    return size;
}

// True for "-NAME", false for a lone "-" and for anything that begins with two dashes.
bool IsEnvironmentName(std::string_view word) {
    return word.size() > 1 && word[0] == '-' && word[1] != '-';
}

} // namespace

const std::string_view LaunchOptions::Usage = R"(Usage: gleanwick-goods [options]

  --window WxH        play in a window of that size instead of on the whole screen
  --device mobile|pc  behave as on a phone or tablet, or as on a PC (the default)
  --version           print the version
  --help              print this text

For testers:
  -NAME VALUE           set an environment
  Brindlewood-Playtest  keep saves and settings apart from the usual ones
)";

LaunchOptions LaunchOptions::Parse(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& word = arguments[index];
        // Moves the shared index forward, so the loop does not read the value as an option. It
        // throws when the option was the last word.
        const auto takeValue = [&]() -> const std::string& {
            if (++index == arguments.size()) throw std::invalid_argument(word + " needs a value");
            return arguments[index];
        };
        // The mark may stand anywhere within the word, and the word is then skipped.
        if (word.find("Brindlewood-Playtest") != std::string::npos) continue;

        if (word == "--help") {
            // Parsing goes on after this, so a wrong word later on still throws.
            options.showHelp = true;
        } else if (word == "--version") {
            options.showVersion = true;
        } else if (word == "--window") {
            options.windowSize = ParseSize(takeValue());
        } else if (word == "--device") {
            const std::string& device = takeValue();
            // Only checked; the result holds no field for the device.
            if (device != "mobile" && device != "pc") throw std::invalid_argument("--device needs mobile or pc");
        } else if (IsEnvironmentName(word)) {
            // Skips the value, which would otherwise be refused as an unknown option.
            takeValue();
        } else {
            throw std::invalid_argument("unknown option " + word);
        }
    }
    return options;
}

} // namespace gleanwick
