#pragma once

#include "engine/assets/bitmap.h"

#include <functional>
#include <memory>

namespace gleanwick {

/// A picture made at run time: a photo, a portrait, a downloaded avatar, a page of glyphs. It needs no graphics
/// device until it is drawn. Hold it in a `std::shared_ptr` and wrap it in a `Sprite` to show it.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    /// A texture whose pixels are only made when somebody draws or reads them.
    Texture(int width, int height, std::function<Bitmap()> paint);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    const Bitmap& Pixels() const;

    /// Overwrites a part; (x, y) is its top left corner. Only the changed rows are sent to the device again.
    void Write(int x, int y, const Bitmap& part);

private:
    friend class Atlas;

    int width;
    int height;
    uint64_t id;
    mutable Bitmap bitmap;
    mutable std::function<Bitmap()> paint;
    uint32_t version = 0;
    std::vector<uint32_t> rowVersions;
};

} // namespace gleanwick
