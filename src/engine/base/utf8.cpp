#include "engine/base/utf8.h"

#include <utf8proc.h>

namespace gleanwick {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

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
