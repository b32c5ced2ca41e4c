/*
 * Reads UTF-8 through ICU on two levels. `Read` takes one character and tells broken bytes by a
 * negative value; `Next` turns that into U+FFFD, and decoding, counting, case mapping and trimming
 * step through the text with it. The grapheme functions first limit the text with `Walkable`, then
 * put a `GraphemeWalk` over it for the one call, which steps between boundaries and falls back to
 * single characters when there is no iterator. Offsets are in bytes throughout, and returned views
 * point into the caller's text.
 */
#include "engine/base/utf8.h"

#include "engine/base/break_iterators.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace gleanwick {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

/// Walks the grapheme boundaries of one text. Broken bytes are read as ICU reads them: each longest start of a
/// character that is not completed, and each stray byte, is one character. Walks cannot nest.
class GraphemeWalk {
public:
    // The `UText` refers to the caller's bytes rather than copying them, so these must outlive the
    // walk. If it cannot be opened, `iterator` stays null.
    explicit GraphemeWalk(std::string_view text) : text(text) {
        UErrorCode status = U_ZERO_ERROR;
        utext_openUTF8(&source, this->text.data(), static_cast<std::int64_t>(this->text.size()), &status);
        if (U_SUCCESS(status)) iterator = BreakIterators::Over(BreakIterators::Kind::Grapheme, source);
    }
    ~GraphemeWalk() { utext_close(&source); }
    GraphemeWalk(const GraphemeWalk&) = delete;
    GraphemeWalk& operator=(const GraphemeWalk&) = delete;

    /// The first boundary after `offset`, or the text's size.
    std::size_t After(std::size_t offset) {
        // Without an iterator a character stands for a grapheme.
        if (!iterator) return CharacterEnd(offset);
        return Answer(ubrk_following(iterator, Native(offset)), text.size());
    }
    /// The last boundary before `offset`, or 0.
    std::size_t Before(std::size_t offset) {
        // The iterator moves an offset inside a character to its start, which may be the boundary asked for.
        const std::size_t start = CharacterStart(offset);
        // For "a" followed by a two-byte letter, offset 2 lies inside that letter: the answer is
        // its start, 1, where asking the iterator from 1 would give 0.
        if (start < offset && IsBoundary(start)) return start;
        // One byte back lies in the character before, whose start is then found.
        if (!iterator) return start == 0 ? 0 : CharacterStart(start - 1);
        return Answer(ubrk_preceding(iterator, Native(start)), 0);
    }
    bool IsBoundary(std::size_t offset) {
        return CharacterStart(offset) == offset && (!iterator || ubrk_isBoundary(iterator, Native(offset)) != 0);
    }

private:
    // The cast loses nothing, since `Walkable` has limited the text to 2^30 bytes.
    std::int32_t Native(std::size_t offset) const { return static_cast<std::int32_t>(std::min(offset, text.size())); }

    std::size_t CharacterStart(std::size_t offset) const {
        if (offset >= text.size()) return text.size();
        std::int32_t start = Native(offset);
        U8_SET_CP_START(reinterpret_cast<const std::uint8_t*>(text.data()), 0, start);
        return static_cast<std::size_t>(start);
    }

    std::size_t CharacterEnd(std::size_t offset) const {
        std::size_t end = CharacterStart(offset);
        if (end < text.size()) Utf8::Next(text, end);
        return end;
    }

    static std::size_t Answer(std::int32_t boundary, std::size_t otherwise) {
        return boundary == UBRK_DONE ? otherwise : static_cast<std::size_t>(boundary);
    }

    UText source = UTEXT_INITIALIZER;
    std::string_view text;
    UBreakIterator* iterator = nullptr;
};

/// Break iterators count in 32-bit offsets; longer texts are never the player's.
std::string_view Walkable(std::string_view text) {
    constexpr std::size_t Longest = 1U << 30U;
    return text.substr(0, std::min(text.size(), Longest));
}

// One character becomes one character, though its bytes may change in number; broken bytes come
// out as U+FFFD.
std::string Map(std::string_view text, UChar32 (*change)(UChar32)) {
    std::string changed;
    for (std::size_t offset = 0; offset < text.size();) {
        Utf8::Append(changed, static_cast<char32_t>(change(static_cast<UChar32>(Utf8::Next(text, offset)))));
    }
    return changed;
}

/// The character at the byte `offset`, negative when the bytes there are broken, and moves the offset past it.
UChar32 Read(std::string_view text, std::size_t& offset) {
    // No character takes more than four bytes, which keeps the offsets of a long text within ICU's reach.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    std::int32_t read = 0;
    UChar32 character = 0;
    // Needs an offset before the text's end, since the first byte is read unchecked. The bytes E2
    // 82 41 give a negative value and a step of 2, as E2 82 begins a character that 41 does not
    // finish; the next read then gives "A".
    U8_NEXT(bytes, read, length, character);
    offset += static_cast<std::size_t>(read);
    return character;
}

bool IsScalar(char32_t character) {
    return character <= 0x10FFFF && !U_IS_SURROGATE(character);
}

} // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const UChar32 character = Read(text, offset);
    return character < 0 ? Replacement : static_cast<char32_t>(character);
}

void Utf8::Append(std::string& text, char32_t character) {
    // `U8_APPEND_UNSAFE` checks nothing, so surrogates and numbers over 0x10FFFF are replaced
    // first. U+20AC, for instance, is written as E2 82 AC.
    if (!IsScalar(character)) character = Replacement;
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(character));
    text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        Next(text, offset);
    }
    return length;
}

std::string_view Utf8::Left(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; offset < text.size() && count > 0; --count) {
        Next(text, offset);
    }
    return text.substr(0, offset);
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        // ASCII bytes are characters by themselves, which spares them the full decoding.
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
        } else if (Read(text, offset) < 0) {
            // Found with `Read` rather than `Next`, because `Next` could not tell a broken byte
            // from a U+FFFD that the text really holds.
            return false;
        }
    }
    return true;
}

std::string Utf8::Repaired(std::string_view text) {
    return IsValid(text) ? std::string(text) : Encode(Decode(text));
}

std::size_t Utf8::Graphemes(std::string_view text) {
    text = Walkable(text);
    if (text.empty()) return 0;
    GraphemeWalk walk(text);
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        offset = walk.After(offset);
    }
    return count;
}

std::string_view Utf8::LeftGraphemes(std::string_view text, std::size_t count, std::size_t byteLimit) {
    text = Walkable(text);
    // A grapheme takes at least one byte, so 5 bytes can hold no more than 5 graphemes: with a
    // `count` of 8 no walk is needed.
    if (text.size() <= byteLimit && text.size() <= count) return text;
    GraphemeWalk walk(text);
    std::size_t end = 0;
    for (; end < text.size() && count > 0; --count) {
        const std::size_t next = walk.After(end);
        // A grapheme is taken whole or not at all. With graphemes of 2 bytes and a limit of 3, the
        // result is 2 bytes; when the first one is too long already, it is empty.
        if (next > byteLimit) break;
        end = next;
    }
    return text.substr(0, end);
}

std::size_t Utf8::NextGrapheme(std::string_view text, std::size_t offset) {
    text = Walkable(text);
    return offset >= text.size() ? text.size() : GraphemeWalk(text).After(offset);
}

std::size_t Utf8::PreviousGrapheme(std::string_view text, std::size_t offset) {
    text = Walkable(text);
    return offset == 0 ? 0 : GraphemeWalk(text).Before(std::min(offset, text.size()));
}

std::size_t Utf8::GraphemeStartByte(std::string_view text, std::size_t offset) {
    text = Walkable(text);
    if (offset == 0 || offset >= text.size()) return std::min(offset, text.size());
    GraphemeWalk walk(text);
    return walk.IsBoundary(offset) ? offset : walk.Before(offset);
}

std::vector<std::size_t> Utf8::GraphemeStartBytes(std::string_view text) {
    text = Walkable(text);
    std::vector<std::size_t> starts;
    if (text.empty()) return starts;
    GraphemeWalk walk(text);
    for (std::size_t offset = 0; offset < text.size(); offset = walk.After(offset)) {
        starts.push_back(offset);
    }
    return starts;
}

bool Utf8::IsIgnorable(char32_t character) {
    const auto c = static_cast<UChar32>(character);
    // Tab, line feed and the other controls lack the ignorable property, so they are asked for by
    // type.
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 || u_charType(c) == U_CONTROL_CHAR;
}

bool Utf8::IsVisible(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Next(text, offset);
        const auto type = u_charType(static_cast<UChar32>(character));
        // A mark shows only on a letter, and the text is not visible by its marks alone.
        const bool hidden = IsWhiteSpace(character) || IsIgnorable(character) || type == U_FORMAT_CHAR ||
                            type == U_UNASSIGNED || type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
        // Broken bytes count as visible: they are read as U+FFFD, which is a symbol.
        if (!hidden) return true;
    }
    return false;
}

std::string Utf8::ToLower(std::string_view text) {
    return Map(text, u_tolower);
}

std::string Utf8::ToUpper(std::string_view text) {
    // Letter by letter, so that a sharp s, which has no capital of its own in ordinary writing, stays as it is.
    return Map(text, u_toupper);
}

bool Utf8::IsWhiteSpace(char32_t character) {
    // These are controls to Unicode, not separators, so the types below would miss them.
    if ((character >= U'\t' && character <= U'\r') || character == U'\u0085') return true;
    const auto type = u_charType(static_cast<UChar32>(character));
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

std::string_view Utf8::Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(Next(text, offset))) continue;
        // An `end` of 0 means that nothing but blanks was seen, as any character read puts the
        // offset above 0. For " a b " `begin` becomes 1 and `end` goes from 2 to 4, which keeps
        // the inner blank; a text of blanks leaves both at 0 and gives an empty view.
        if (end == 0) begin = start;
        end = offset;
    }
    return text.substr(begin, end - begin);
}

} // namespace gleanwick
