#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. Lengths and counts here are in characters. Broken bytes are read as ICU reads them, in
/// counting characters and graphemes alike: the longest start of a character that is not completed counts as one
/// U+FFFD, and so does each byte that starts nothing.
/// A grapheme is what a reader takes for one letter: a flag, a family of emoji, a Thai syllable with its marks. Text
/// that is cut for the player is cut between graphemes, never inside one.
namespace gleanwick::Utf8 {

inline constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();
/// The bytes that a limit of graphemes allows for each: room for the longest in use, such as a family of four with
/// skin tones (41 bytes), but not for one letter under hundreds of marks.
inline constexpr std::size_t GraphemeBytes = 64;

/// Reads the character at the byte `offset` and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Left(std::string_view text, std::size_t count);

/// Whether the text holds no broken byte.
bool IsValid(std::string_view text);
/// The text with every broken byte replaced by U+FFFD.
std::string Repaired(std::string_view text);

std::size_t Graphemes(std::string_view text);
/// The first `count` graphemes, fewer when more would take over `byteLimit` bytes. One grapheme can hold hundreds of
/// marks, so a count alone bounds no size.
std::string_view LeftGraphemes(std::string_view text, std::size_t count, std::size_t byteLimit = NoLimit);
/// The byte offset of the grapheme boundary after `offset`, or before it; the text's end or start stays where it is.
std::size_t NextGrapheme(std::string_view text, std::size_t offset);
std::size_t PreviousGrapheme(std::string_view text, std::size_t offset);
/// The byte offset of the boundary at `offset`, or of the last one before it.
std::size_t GraphemeStartByte(std::string_view text, std::size_t offset);
/// The byte offset at which each grapheme starts, in order; none for an empty text.
std::vector<std::size_t> GraphemeStartBytes(std::string_view text);

/// Whether the character shows nothing by itself: a control, a joiner, a variation selector or another ignorable one.
bool IsIgnorable(char32_t character);
/// Whether the text shows anything: a character that is no blank, control, format or other ignorable one.
bool IsVisible(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsWhiteSpace(char32_t character);
std::string_view Trim(std::string_view text);

} // namespace gleanwick::Utf8
