#include "engine/assets/texture.h"

#include <atomic>
#include <utility>

namespace gleanwick {

namespace {

// Unlike an address, an id is never used twice, so the atlas cannot mistake a new texture for a dead one.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

Texture::Texture(Bitmap pixels)
    : width(pixels.Width()), height(pixels.Height()), id(NextId()), bitmap(std::move(pixels)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> paint)
    : width(width), height(height), id(NextId()), paint(std::move(paint)) {}

const Bitmap& Texture::Pixels() const {
    if (paint) {
        bitmap = paint();
        paint = nullptr;
    }
    return bitmap;
}

void Texture::Write(int x, int y, const Bitmap& part) {
    Pixels();
    rowVersions.resize(height);
    ++version;
    for (int row = std::max(y, 0); row < std::min(y + part.Height(), height); ++row) {
        rowVersions[row] = version;
        for (int column = std::max(x, 0); column < std::min(x + part.Width(), width); ++column) {
            bitmap.At(column, row) = part.At(column - x, row - y);
        }
    }
}

} // namespace gleanwick
