/*
 * Packs and unpacks whole byte strings in memory with zlib. Both directions set up a stream over
 * the caller's bytes, which are not copied and must outlive the call, and let Drain run it to its
 * end.
 */
#include "engine/io/gzip.h"

#include "engine/base/scope_exit.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace gleanwick::Gzip {
namespace {

/// The largest window, with zlib's mark for the framing.
int WindowBits(Framing framing) {
    // MAX_WBITS is 15, so gzip framing gives 31 and a raw stream -15. Both directions must use the
    // same framing.
    return framing == Framing::Gzip ? MAX_WBITS + 16 : -MAX_WBITS;
}

z_stream StreamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

std::string Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, std::size_t maxBytes) {
    std::string output;
    std::array<char, 16 * 1024> buffer{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        // Input that ends early, even an empty one, makes inflate report Z_BUF_ERROR for lack of
        // progress, so it lands here instead of looping forever.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw std::runtime_error("The gzip stream is damaged or cut short.");
        }
        output.append(buffer.data(), buffer.size() - stream.avail_out);
        // Checked after each buffer, so the output passes the limit by at most 16 KiB before this
        // throws. Exactly maxBytes is still accepted.
        if (output.size() > maxBytes) {
            throw std::runtime_error("The gzip stream is too large.");
        }
    }
    return output;
}

} // namespace

std::string Compress(std::string_view bytes, Framing framing) {
    constexpr int memoryLevel = 8;
    z_stream stream = StreamOver(bytes);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(framing), memoryLevel, Z_DEFAULT_STRATEGY);
    // Frees zlib's own memory even when Drain throws.
    const ScopeExit release([&] { deflateEnd(&stream); });
    return Drain(stream, deflate, Z_FINISH, std::string::npos);
}

std::string Decompress(std::string_view stream, std::size_t maxBytes, Framing framing) {
    z_stream inflater = StreamOver(stream);
    inflateInit2(&inflater, WindowBits(framing));
    const ScopeExit release([&] { inflateEnd(&inflater); });
    return Drain(inflater, inflate, Z_NO_FLUSH, maxBytes);
}

} // namespace gleanwick::Gzip
