/*
 * Packs text by deflating it and writing the stream as Base64, and unpacks it the opposite way.
 * Both directions use `bits` as a buffer whose lowest `count` bits are still pending; older ones
 * move up and are masked or cut off.
 */
#include "core/collections/string_compress_extension.h"

#include "engine/io/gzip.h"

#include <cstdint>
#include <stdexcept>

namespace gleanwick {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t LongestText = 64 << 20;

} // namespace

std::string StringCompressExtension::Compress(std::string_view text) {
    std::string base64;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : Gzip::Compress(text, Gzip::Framing::Raw)) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (count += 8; count >= 6; count -= 6) {
            base64 += Alphabet[bits >> (count - 6) & 63];
        }
    }
    // Fills the last bits up with zeros to a whole digit. A stream of the single byte 0x4D gives
    // 19 (T), leaves the bits 01, which become 16 (Q), and ends as TQ==.
    if (count > 0) base64 += Alphabet[bits << (6 - count) & 63];
    return base64.append((4 - base64.size() % 4) % 4, '=');
}

std::string StringCompressExtension::Decompress(std::string_view base64) {
    std::string stream;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char character : base64.substr(0, base64.find('='))) {
        const std::size_t digit = Alphabet.find(character);
        if (digit == std::string_view::npos) throw std::runtime_error("The text is no Base64.");
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        count += 6;
        // Bits that make no whole byte at the end are padding and are dropped.
        if (count >= 8) stream += static_cast<char>(bits >> (count -= 8));
    }
    return Gzip::Decompress(stream, LongestText, Gzip::Framing::Raw);
}

} // namespace gleanwick
