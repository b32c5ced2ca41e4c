#pragma once

#include <string>
#include <string_view>

namespace gleanwick {

/// Text as a raw deflate stream in Base64.
namespace StringCompressExtension {

std::string Compress(std::string_view text);
/// Throws std::runtime_error for anything that `Compress` cannot have made.
std::string Decompress(std::string_view base64);

} // namespace StringCompressExtension

} // namespace gleanwick
