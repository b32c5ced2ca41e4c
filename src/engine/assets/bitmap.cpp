/*
 * Holds pixels in memory and converts them from PNG or JPEG and to PNG. Decode checks the
 * signature, the length and the sides before it lets the library unpack anything. Unusable input
 * and empty bitmaps give an empty result or false.
 */
#include "engine/assets/bitmap.h"

#include "engine/base/scope_exit.h"
#include "engine/io/files.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>

namespace gleanwick {

namespace {

constexpr int Channels = 4;
constexpr int MaxDecodedSide = 8192;

} // namespace

// Negative sides become 0, which makes the bitmap empty. The pixel count uses the corrected
// members, which are set first because they are declared first.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The library reads more formats, but these bytes may come from outside, so it is shown only the two that we need.
    if (!(bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8")) || bytes.size() > INT32_MAX) return {};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Vec2i size;
    // This reads the sides without unpacking the pixels, so a huge picture is refused before its
    // memory is claimed. At the limit, 8192 by 8192 texels of 4 bytes take 256 MiB.
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) return {};
    if (size.x > MaxDecodedSide || size.y > MaxDecodedSide) return {};

    stbi_uc* decoded = stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, Channels);
    if (!decoded) return {};
    // Frees the library's buffer on every way out, also when the bitmap's own allocation throws.
    const ScopeExit release([decoded] { stbi_image_free(decoded); });
    Bitmap bitmap(size.x, size.y);
    std::memcpy(bitmap.pixels.data(), decoded, bitmap.Pixels().size_bytes());
    return bitmap;
}

namespace {

std::string Png(int width, int height, int channels, const void* bytes) {
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // The last argument is the length of a row in bytes: rows must follow each other without
    // padding.
    stbi_write_png_to_func(append, &png, width, height, channels, bytes, width * channels);
    return png;
}

} // namespace

std::string Bitmap::EncodePng() const {
    return IsEmpty() ? std::string() : Png(width, height, Channels, pixels.data());
}

// Alpha is dropped, not blended: {200, 0, 0, 128} is written as {200, 0, 0}.
std::string Bitmap::EncodeRgbPng() const {
    if (IsEmpty()) return {};
    constexpr int RgbChannels = 3;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * RgbChannels);
    for (const Color32 pixel : pixels) {
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    return Png(width, height, RgbChannels, rgb.data());
}

bool Bitmap::SavePng(const std::string& path) const {
    if (IsEmpty()) return false;
    try {
        // A bare file name has no parent folder, so the path is made absolute first. Failures
        // other than system errors, such as a lack of memory, pass on to the caller.
        Files::CreateFolders(std::filesystem::absolute(path).parent_path());
        Files::WriteAtomically(path, EncodePng());
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace gleanwick
