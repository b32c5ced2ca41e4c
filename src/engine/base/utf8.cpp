#include "engine/base/utf8.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <utf8proc.h>

#include <memory>
#include <stdexcept>

namespace gleanwick {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

/// Walks the grapheme boundaries of one text. Opening a break iterator costs far more than a walk, so each thread
/// keeps one; walks cannot nest.
class GraphemeWalk {
public:
    explicit GraphemeWalk(std::string_view text) : text(text) {
        UErrorCode status = U_ZERO_ERROR;
        utext_openUTF8(&source, this->text.data(), static_cast<std::int64_t>(this->text.size()), &status);
        ubrk_setUText(Iterator(), &source, &status);
        if (U_FAILURE(status)) {
            utext_close(&source);
            throw std::runtime_error(std::string("Cannot find graphemes: ") + u_errorName(status));
        }
    }
    ~GraphemeWalk() { utext_close(&source); }
    GraphemeWalk(const GraphemeWalk&) = delete;
    GraphemeWalk& operator=(const GraphemeWalk&) = delete;

    /// The first boundary after `offset`, or the text's size.
    std::size_t After(std::size_t offset) { return Answer(ubrk_following(Iterator(), Native(offset)), text.size()); }
    /// The last boundary before `offset`, or 0.
    std::size_t Before(std::size_t offset) {
        // The iterator moves an offset inside a character to its start, which may be the boundary asked for.
        const std::size_t start = CharacterStart(offset);
        if (start < offset && IsBoundary(start)) return start;
        return Answer(ubrk_preceding(Iterator(), Native(start)), 0);
    }
    bool IsBoundary(std::size_t offset) {
        return CharacterStart(offset) == offset && ubrk_isBoundary(Iterator(), Native(offset)) != 0;
    }

private:
    static UBreakIterator* Iterator() {
        struct Close {
            void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
        };
        thread_local const std::unique_ptr<UBreakIterator, Close> iterator = [] {
            UErrorCode status = U_ZERO_ERROR;
            UBreakIterator* opened = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
            if (U_FAILURE(status)) throw std::runtime_error(std::string("No grapheme rules: ") + u_errorName(status));
            return std::unique_ptr<UBreakIterator, Close>(opened);
        }();
        return iterator.get();
    }

    std::int32_t Native(std::size_t offset) const { return static_cast<std::int32_t>(std::min(offset, text.size())); }

    std::size_t CharacterStart(std::size_t offset) const {
        offset = std::min(offset, text.size());
        const auto continues = [this](std::size_t at) {
            return (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80;
        };
        for (int back = 0; back < 3 && offset > 0 && offset < text.size() && continues(offset); ++back) {
            --offset;
        }
        return offset;
    }

    static std::size_t Answer(std::int32_t boundary, std::size_t otherwise) {
        return boundary == UBRK_DONE ? otherwise : static_cast<std::size_t>(boundary);
    }

    UText source = UTEXT_INITIALIZER;
    std::string_view text;
};

/// Break iterators count in 32-bit offsets; longer texts are never the player's.
std::string_view Walkable(std::string_view text) {
    constexpr std::size_t Longest = 1U << 30U;
    return text.substr(0, std::min(text.size(), Longest));
}

std::string Map(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::string changed;
    for (std::size_t offset = 0; offset < text.size();) {
        Utf8::Append(changed, static_cast<char32_t>(change(static_cast<utf8proc_int32_t>(Utf8::Next(text, offset)))));
    }
    return changed;
}

} // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    utf8proc_int32_t character = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                         static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
    offset += length > 0 ? static_cast<std::size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(character) : Replacement;
}

void Utf8::Append(std::string& text, char32_t character) {
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))) character = Replacement;
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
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
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        utf8proc_int32_t character = -1;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                             static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
        if (length <= 0) return false;
        offset += static_cast<std::size_t>(length);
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
    if (text.size() <= byteLimit && text.size() <= count) return text;
    GraphemeWalk walk(text);
    std::size_t end = 0;
    for (; end < text.size() && count > 0; --count) {
        const std::size_t next = walk.After(end);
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

std::size_t Utf8::GraphemeStart(std::string_view text, std::size_t offset) {
    text = Walkable(text);
    if (offset == 0 || offset >= text.size()) return std::min(offset, text.size());
    GraphemeWalk walk(text);
    return walk.IsBoundary(offset) ? offset : walk.Before(offset);
}

std::vector<std::size_t> Utf8::GraphemeStarts(std::string_view text) {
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
    const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(character));
    return property->ignorable || property->category == UTF8PROC_CATEGORY_CC;
}

bool Utf8::IsVisible(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Next(text, offset);
        const auto category =
            static_cast<utf8proc_category_t>(utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->category);
        // A mark shows only on a letter, and the text is not visible by its marks alone.
        const bool hidden = IsWhiteSpace(character) || IsIgnorable(character) || category == UTF8PROC_CATEGORY_CF ||
                            category == UTF8PROC_CATEGORY_CN || category == UTF8PROC_CATEGORY_MN ||
                            category == UTF8PROC_CATEGORY_ME;
        if (!hidden) return true;
    }
    return false;
}

std::string Utf8::ToLower(std::string_view text) {
    return Map(text, utf8proc_tolower);
}

std::string Utf8::ToUpper(std::string_view text) {
    // A sharp s has no capital in ordinary writing.
    return Map(text, [](utf8proc_int32_t c) { return c == U'\u00DF' ? c : utf8proc_toupper(c); });
}

bool Utf8::IsWhiteSpace(char32_t character) {
    if ((character >= U'\t' && character <= U'\r') || character == U'\u0085') return true;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::string_view Utf8::Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(Next(text, offset))) continue;
        if (end == 0) begin = start;
        end = offset;
    }
    return text.substr(begin, end - begin);
}

} // namespace gleanwick
