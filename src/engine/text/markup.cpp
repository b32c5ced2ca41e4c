/*
 * Turns marked-up or plain source into a flat list of characters, each pointing at a style and at
 * its byte in the source. A single-use Parser walks the source once: at each position it tries a
 * tag, and what is no known tag is read as a character. Style tags change counters and stacks, and
 * a snapshot of these is appended to the styles, so characters emitted later refer to the newest
 * snapshot.
 */
#include "engine/text/markup.h"

#include "engine/base/utf8.h"
#include "engine/text/outside_text.h"

#include <algorithm>
#include <charconv>

namespace gleanwick {
namespace {

// The closing bracket must come within this many bytes, counted from the opening one, which bounds
// the search made at each "<".
constexpr size_t LongestTag = 96;

std::string_view Unquote(std::string_view value) {
    // The length test keeps a lone quote mark from counting as both the opening and the closing
    // one.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<uint32_t> ParseWhole(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole string must be digits: empty input, a sign, trailing letters or a value over 32
    // bits all give nothing, and the tag then shows as text.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> ParsePercent(std::string_view value) {
    if (!value.ends_with('%')) return std::nullopt;
    const auto percent = ParseWhole(value.substr(0, value.size() - 1), 10);
    if (!percent) return std::nullopt;
    // "150%" gives 1.5, while "5%" is raised to 0.1 and "1000%" lowered to 4.
    return static_cast<float>(std::clamp(*percent, 10u, 400u)) / 100;
}

std::optional<Color32> ParseColor(std::string_view value) {
    // The named colours are dark enough to read on a cream panel.
    static constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"red", "#c2434f"},    {"green", "#3f7d4a"},  {"blue", "#33709e"},  {"yellow", "#a8770f"},
        {"orange", "#c25f24"}, {"purple", "#7b5477"}, {"white", "#ffffff"}, {"black", "#4a3340"}};
    for (const auto& [name, hex] : Named)
        if (value == name) value = hex;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const auto number = ParseWhole(value.substr(1), 16);
    if (!number) return std::nullopt;
    // Six digits get full opacity: #c2434f becomes 0xc2434fff, from which the four channels are
    // cut, red on top.
    const uint32_t rgba = value.size() == 7 ? (*number << 8 | 0xFF) : *number;
    const auto channel = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return Color32{channel(24), channel(16), channel(8), channel(0)};
}

class Parser {
public:
    StyledText Run(std::string_view source, bool readTags) {
        // Style 0 is the default look, so text before the first tag has a style to point at.
        result.styles.emplace_back();
        result.characters.reserve(source.size());
        while (position < source.size()) {
            const std::string_view rest = source.substr(position);
            const size_t tagLength = readTags ? ReadTag(rest) : 0;
            // The position moves on only after the reading, because Emit records it as the byte
            // where the character or tag starts.
            position += tagLength > 0 ? tagLength : ReadCharacter(rest);
        }
        return std::move(result);
    }

private:
    size_t ReadCharacter(std::string_view rest) {
        size_t length = 0;
        const char32_t codePoint = Utf8::Next(rest, length);
        // A tab becomes one space and other characters below space are dropped, except line ends,
        // which later force a line break.
        if (codePoint == '\t')
            Emit(' ');
        else if (codePoint >= ' ' || OutsideText::IsLineEnd(codePoint))
            Emit(codePoint);
        return length;
    }

    /// The length of the tag that `rest` starts with, or 0 when it starts with none that we know.
    size_t ReadTag(std::string_view rest) {
        if (rest.front() != '<') return 0;
        const size_t end = rest.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos) return 0;
        const std::string_view tag = rest.substr(1, end - 1);
        // Inserting tags leave the style alone. They are tried first and emit nothing unless they
        // match, so a refused tag can still be read as plain characters from its "<" on.
        if (Insert(tag)) return end + 1;
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return 0;
        result.styles.push_back(CurrentStyle());
        return end + 1;
    }

    bool Insert(std::string_view tag) {
        constexpr std::string_view Sprite = "sprite name=";
        if (tag == "br") {
            Emit('\n');
        } else if (tag == "lt") {
            Emit('<');
        } else if (tag.starts_with(Sprite)) {
            Emit(StyledText::PictureCharacter);
            // The index is taken before the name is appended, so it is that of the new entry; a
            // name used twice gets two entries.
            result.characters.back().picture = static_cast<int32_t>(result.pictures.size());
            result.pictures.emplace_back(Unquote(tag.substr(Sprite.size())));
        } else {
            return false;
        }
        return true;
    }

    bool Open(std::string_view tag) {
        // These tags nest by count: after two opening b tags, one closing tag still leaves the
        // text bold.
        if (int* depth = Depth(tag)) {
            ++*depth;
            return true;
        }
        if (tag.starts_with("size=")) return Push(scales, ParsePercent(Unquote(tag.substr(5))));
        if (tag.starts_with("color=")) return Push(colors, ParseColor(Unquote(tag.substr(6))));
        return false;
    }

    bool Close(std::string_view tag) {
        // Stopping at zero keeps a stray closing tag from cancelling the next opening one.
        if (int* depth = Depth(tag))
            *depth = std::max(0, *depth - 1);
        else if (tag == "size")
            Pop(scales);
        else if (tag == "color")
            Pop(colors);
        else
            return false;
        return true;
    }

    int* Depth(std::string_view tag) {
        return tag == "b" ? &bold : tag == "wave" ? &wavy : tag == "nobr" ? &noBreak : nullptr;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    TextStyle CurrentStyle() const {
        // The innermost size replaces the outer ones and is not multiplied by them: 50% inside
        // 200% gives 0.5, and closing it returns to 2.
        return {.scale = scales.empty() ? 1 : scales.back(),
                .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                .bold = bold > 0,
                .wavy = wavy > 0,
                .noBreak = noBreak > 0};
    }

    void Emit(char32_t codePoint) {
        result.characters.push_back(
            {codePoint, static_cast<uint32_t>(position), static_cast<uint32_t>(result.styles.size() - 1)});
    }

    StyledText result;
    size_t position = 0;
    std::vector<float> scales;
    std::vector<Color32> colors;
    int bold = 0;
    int wavy = 0;
    int noBreak = 0;
};

} // namespace

std::string Literal(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Escaping "<" alone is enough, since no tag can start without it.
        if (c == '<')
            escaped += "<lt>";
        else
            escaped += c;
    }
    return escaped;
}

StyledText ParseMarkup(std::string_view source) {
    return Parser().Run(source, true);
}

StyledText ParsePlain(std::string_view source) {
    return Parser().Run(source, false);
}

} // namespace gleanwick
