#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gleanwick::Gzip {

/// A raw deflate stream has neither header nor checksum.
enum class Framing { Gzip, Raw };

std::string Compress(std::string_view bytes, Framing framing = Framing::Gzip);

/// Throws std::runtime_error when the stream is damaged, cut short or unpacks to more than `maxBytes`.
std::string Decompress(std::string_view stream, std::size_t maxBytes, Framing framing = Framing::Gzip);

} // namespace gleanwick::Gzip
