#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// Pixels in main memory: 8-bit RGBA with straight alpha, the top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or a JPEG. Gives nothing for anything else, and for sides above 8192 pixels.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// 8-bit RGB, for a picture that is opaque wherever it is seen, such as a photo.
    std::string EncodeRgbPng() const;
    /// Makes missing folders. Returns false when the file could not be written.
    bool SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace gleanwick
