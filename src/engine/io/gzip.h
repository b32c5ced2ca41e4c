#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gleanwick::Gzip {

std::string Compress(std::string_view bytes);

/// Throws std::runtime_error when the stream is damaged, cut short or unpacks to more than `maxBytes`.
std::string Decompress(std::string_view stream, std::size_t maxBytes);

} // namespace gleanwick::Gzip
