/*
 * Cleans text by its Unicode properties before it is shown among other text.
 * WithoutStrayDirections is the core: it pairs directional controls with a stack, marks the
 * unpaired ones and rebuilds the text without them. Isolated and Name both build on that cleaned
 * text, while WithoutControls is a separate filter that leaves directional controls alone.
 */
#include "engine/text/outside_text.h"

#include "engine/base/utf8.h"

#include <unicode/uchar.h>

#include <vector>

namespace gleanwick {
namespace {

constexpr char32_t FirstStrongIsolate = U'\u2068';
constexpr char32_t PopDirectionalIsolate = U'\u2069';

enum class Control { None, Embedding, Isolate, PopEmbedding, PopIsolate, EndOfParagraph };

// Sorts by bidirectional class. U+2028 is not a paragraph separator in that class, so a pair may
// span it, though IsLineEnd accepts it.
Control Kind(char32_t character) {
    switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE: return Control::Embedding;
    case U_LEFT_TO_RIGHT_ISOLATE:
    case U_RIGHT_TO_LEFT_ISOLATE:
    case U_FIRST_STRONG_ISOLATE: return Control::Isolate;
    case U_POP_DIRECTIONAL_FORMAT: return Control::PopEmbedding;
    case U_POP_DIRECTIONAL_ISOLATE: return Control::PopIsolate;
    case U_BLOCK_SEPARATOR: return Control::EndOfParagraph;
    default: return Control::None;
    }
}

} // namespace

std::string OutsideText::WithoutStrayDirections(std::string_view text) {
    const std::u32string characters = Utf8::Decode(text);
    std::vector<bool> kept(characters.size(), true);
    struct Open {
        size_t at;
        bool isIsolate;
    };
    // Indices of openers still waiting for their closer, innermost last.
    std::vector<Open> open;
    // Whatever is still open where a paragraph ends (or the text does) was never closed.
    const auto dropOpen = [&](size_t down) {
        // Drops openers from the innermost outwards until `down` of them remain.
        for (; open.size() > down; open.pop_back())
            kept[open.back().at] = false;
    };
    for (size_t i = 0; i < characters.size(); ++i) {
        switch (Kind(characters[i])) {
        case Control::Embedding: open.push_back({i, false}); break;
        case Control::Isolate: open.push_back({i, true}); break;
        case Control::PopEmbedding:
            // It cannot close an embedding outside the isolate that it stands in.
            if (!open.empty() && !open.back().isIsolate)
                open.pop_back();
            else
                kept[i] = false;
            break;
        case Control::PopIsolate: {
            // Ends one past the innermost open isolate, or at 0 when there is none.
            size_t isolate = open.size();
            while (isolate > 0 && !open[isolate - 1].isIsolate)
                --isolate;
            if (isolate == 0) {
                kept[i] = false;
                break;
            }
            // Closing an isolate ends the embeddings opened inside it. For RLI, RLE, PDI the stack
            // holds two entries and `isolate` is 1, so RLE is dropped, while RLI and PDI stay as a
            // pair.
            dropOpen(isolate);
            open.pop_back();
            break;
        }
        case Control::EndOfParagraph: dropOpen(0); break;
        case Control::None: break;
        }
    }
    dropOpen(0);
    std::u32string cleaned;
    for (size_t i = 0; i < characters.size(); ++i)
        if (kept[i]) cleaned += characters[i];
    return Utf8::Encode(cleaned);
}

std::string OutsideText::Isolated(std::string_view text) {
    std::string isolated;
    Utf8::Append(isolated, FirstStrongIsolate);
    // Cleaning comes first, since a stray PDI within the text would otherwise close the isolate
    // opened here and let the rest out.
    isolated += WithoutStrayDirections(text);
    Utf8::Append(isolated, PopDirectionalIsolate);
    return isolated;
}

std::string OutsideText::Name(std::string_view text) {
    std::string name;
    bool afterLineEnd = false;
    // Controls are paired while the line ends are still there. Once these were spaces, an opener
    // before a paragraph end could pair with a closer after it.
    const std::string cleaned = WithoutStrayDirections(text);
    for (size_t offset = 0; offset < cleaned.size();) {
        const char32_t character = Utf8::Next(cleaned, offset);
        if (IsLineEnd(character)) {
            // "A", CR, LF, LF, "B" gives "A B"; line ends at either end of the name leave a space
            // too.
            if (!afterLineEnd) name += ' ';
            afterLineEnd = true;
            continue;
        }
        afterLineEnd = false;
        Utf8::Append(name, character);
    }
    return name;
}

std::string OutsideText::WithoutControls(std::string_view text) {
    std::string kept;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = Utf8::Next(text, offset);
        // The separators are named because their category is not that of controls. Nothing takes
        // the place of what is removed, so "a", LF, "b" gives "ab", unlike in Name.
        const bool isControl = u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR ||
                               character == U'\u2028' || character == U'\u2029';
        if (!isControl) Utf8::Append(kept, character);
    }
    return kept;
}

bool OutsideText::IsLineEnd(char32_t character) {
    return (character >= U'\n' && character <= U'\r') || character == U'\u0085' || character == U'\u2028' ||
           character == U'\u2029';
}

} // namespace gleanwick
