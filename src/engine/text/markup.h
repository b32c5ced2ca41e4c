#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// Makes outside text (a typed name, a chat line) safe to put inside markup: it shows exactly as given.
std::string Literal(std::string_view text);

/// How a run of characters looks.
struct TextStyle {
    float scale = 1;
    std::optional<Color32> color;
    bool bold = false;
    bool wavy = false;
    bool noBreak = false;
};

/// A text with its tags resolved: one entry per character or inline picture.
struct StyledText {
    static constexpr char32_t PictureCharacter = 0xFFFC;

    struct Character {
        char32_t codePoint = 0;
        uint32_t byte = 0;    ///< Where it starts in the source.
        uint32_t style = 0;   ///< Index into `styles`.
        int32_t picture = -1; ///< Index into `pictures`.
    };

    std::vector<Character> characters;
    std::vector<TextStyle> styles;
    std::vector<std::string> pictures;
};

/// Reads <b>, <br>, <nobr>, <wave>, <size=N%>, <color=#rrggbb[aa] or name>, <sprite name=X> and <lt> (a plain "<").
/// Anything else in angle brackets shows as it is; a tag left open ends with the text; a stray closing tag is dropped.
StyledText ParseMarkup(std::string_view source);

/// The same result for a text in which nothing is a tag.
StyledText ParsePlain(std::string_view source);

} // namespace gleanwick
