/*
 * Finds art by name in a pack that is mapped at the first lookup, and answers for its size, bounds
 * and coverage. A sprite points either to a picture in that shared list or to a run-time texture,
 * and the methods choose by which is set; with neither they give empty values. The mapping is
 * never released and the list never changes, so those pointers stay valid for the whole run.
 * Lookups rely on the pack being sorted by name.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/picture.h"
#include "engine/assets/texture.h"
#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"
#include "engine/io/asset_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gleanwick {

namespace {

constexpr std::string_view PackFile = "art.pack";

/// Why a file cannot be mapped, for the player: memory that is short is no broken file.
std::string Problem(int error) {
    if (error != ENOMEM) return std::strerror(error);
    return "cannot be mapped: " + ShortOfMemory();
}

// Mapped rather than read, so that only the pictures that are used ever leave the disk. Throws when it cannot be.
std::string_view MapFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw AssetError(path, fmt::format("cannot be read: {}", std::strerror(errno)));
    const auto size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    // mmap refuses a length of 0, so an empty file skips it and gets its own message below.
    const void* start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    // Saved before close, which may overwrite errno. The mapping itself outlasts the closed file.
    const int error = size > 0 ? errno : 0;
    close(file);
    if (size == 0) throw AssetError(path, "cannot be read: it is empty");
    if (start == MAP_FAILED) throw AssetError(path, Problem(error));
    return {static_cast<const char*>(start), size};
}

// Sorted by name. It never changes, so all runs in one process share it.
const std::vector<Picture>& Pictures() {
    // Runs once, at the first call. If it throws, the list stays unset and the next call tries
    // again.
    static const std::vector<Picture> pictures = [] {
        const std::string path = AssetFiles::BakedPath(PackFile);
        const std::string_view bytes = MapFile(path);
        try {
            return ReadArtPack(bytes);
        } catch (const std::runtime_error& error) {
            throw AssetError(path, error.what());
        }
    }();
    return pictures;
}

// Gives the first name that is not less than `name`. Among "cup" and "pot", "jug" leads to "pot",
// so callers must check for the end and compare the name.
auto FirstFrom(std::string_view name) {
    return std::ranges::lower_bound(Pictures(), name, {}, [](const Picture& p) { return std::string_view(p.name); });
}

} // namespace

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
    // The empty sprite is a proper answer to an empty name, so that case is not logged.
    if (!picture && !name.empty()) Log::Error("[Art] There is no picture named {}.", name);
}

Sprite::Sprite(std::shared_ptr<const Texture> source, Vec2 pivot, float pixelsPerUnit)
    : texture(std::move(source)), texturePivot(pivot), texturePixelsPerUnit(pixelsPerUnit) {}

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite;
    if (name.empty()) return sprite;
    const auto found = FirstFrom(name);
    if (found != Pictures().end() && found->name == name) sprite.picture = &*found;
    return sprite;
}

std::vector<Sprite> Sprite::All(std::string_view prefix) {
    std::vector<Sprite> sprites;
    // In sorted order, names with the same prefix stand together, so the walk can stop at the
    // first one without it.
    for (auto next = FirstFrom(prefix); next != Pictures().end() && next->name.starts_with(prefix); ++next) {
        sprites.emplace_back().picture = &*next;
    }
    return sprites;
}

std::string_view Sprite::Name() const {
    return picture ? picture->name : std::string_view();
}

Vec2 Sprite::Size() const {
    if (picture) return picture->pageSize;
    return texture ? Vec2i{texture->Width(), texture->Height()}.ToVec2() : Vec2{};
}

SpriteBorder Sprite::Border() const {
    return picture ? picture->border : SpriteBorder{};
}

Rect Sprite::Bounds() const {
    // A picture's pivot is in pixels, a texture's is a fraction of its size. A page of 96 by 48
    // with its pivot at (48, 0) reaches from (-1, 0) to (1, 1) in world units.
    if (picture) return Rect::FromSize(-picture->pivot / PixelsPerUnit, picture->pageSize / PixelsPerUnit);
    const Vec2 size = Size() / texturePixelsPerUnit;
    return Rect::FromSize(-size * texturePivot, size);
}

Rect Sprite::PaintedBounds() const {
    if (!picture) return Bounds();
    return {(picture->painted.min - picture->pivot) / PixelsPerUnit,
            (picture->painted.max - picture->pivot) / PixelsPerUnit};
}

bool Sprite::Covers(Vec2 point) const {
    // A run-time picture has no mask, so its whole rectangle counts.
    if (!picture) return Bounds().Contains(point);
    // The point goes from world units to the page and then to texels. Mask rows run from the top,
    // so y is measured down from the upper edge: at scale 2, one pixel below it is row 2.
    const Vec2 onPage = point * PixelsPerUnit + picture->pivot;
    return picture->painted.Contains(onPage) &&
           picture->MaskAt(FloorToInt((onPage.x - picture->painted.min.x) * picture->scale),
                           FloorToInt((picture->painted.max.y - onPage.y) * picture->scale));
}

bool Sprite::HasKey(Color32 color) const {
    // Ignores the caller's alpha, since the search compares whole colours.
    color.a = 255;
    return picture && std::ranges::find(picture->keys, color) != picture->keys.end();
}

std::span<const SpriteSurface> Sprite::Surfaces() const {
    return picture ? std::span(picture->surfaces) : std::span<const SpriteSurface>();
}

// A run-time picture has no name, so it is written as an empty one and read back as the empty
// sprite.
Json JsonCodec<Sprite>::Write(const Sprite& sprite) {
    return sprite.Name();
}

void JsonCodec<Sprite>::Read(const JsonInput& input, Sprite& sprite) {
    std::string name;
    FromJson(input, name);
    // Find rather than the constructor, so that an unknown name is reported through the input, not
    // logged.
    sprite = Sprite::Find(name);
    if (!sprite && !name.empty()) input.FailIfStrictUnknown("picture", name);
}

} // namespace gleanwick
