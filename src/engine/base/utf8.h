#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. Lengths and counts here are in characters; a broken byte counts as one U+FFFD.
namespace gleanwick::Utf8 {

/// Reads the character at the byte `offset` and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Left(std::string_view text, std::size_t count);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsWhiteSpace(char32_t character);
std::string_view Trim(std::string_view text);

} // namespace gleanwick::Utf8
