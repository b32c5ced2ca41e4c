#pragma once

#include "engine/base/math.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Texture;
class Json;
class JsonInput;
struct Picture;
template <class T>
struct JsonCodec;

/// The scale of all art: this many SVG pixels are one world unit.
inline constexpr float PixelsPerUnit = 48;

/// The rim of a nine-slice picture that keeps its size when the picture is stretched, in SVG pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A level rectangle that an isometric picture marks with `slots`: x, y and size in cells, z in world units.
struct SpriteSurface {
    Vec3 corner;
    Vec2 size;
    std::vector<std::string> words; // what follows on that line, for the game to interpret
};

/// A picture to draw, or none. A small value: copy it freely. Data files give it by name ("items/teapot").
class Sprite {
public:
    Sprite() = default;
    /// The art of that name. An unknown name logs an error and gives the empty sprite, as "" does silently.
    explicit Sprite(std::string_view name);
    /// A run-time picture; `pivot` is a fraction of its size, from the bottom left.
    explicit Sprite(std::shared_ptr<const Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = PixelsPerUnit);

    /// The art of that name, or the empty sprite, without complaint.
    static Sprite Find(std::string_view name);
    /// All art whose name starts with `prefix`, in name order.
    static std::vector<Sprite> All(std::string_view prefix = "");

    explicit operator bool() const { return picture != nullptr || texture != nullptr; }
    bool operator==(const Sprite& other) const { return picture == other.picture && texture == other.texture; }

    /// Empty for a run-time picture.
    std::string_view Name() const;
    /// The whole page as it was drawn, in SVG pixels (texture pixels for a run-time picture).
    Vec2 Size() const;
    SpriteBorder Border() const;
    /// The whole page, and the part of it that has paint on it, in world units around the pivot.
    Rect Bounds() const;
    Rect PaintedBounds() const;

    /// Whether the picture is at least half opaque at a point in world units from the pivot. Shadows are not.
    bool Covers(Vec2 point) const;
    /// Whether the picture declares this colour as replaceable (`data-keys`).
    bool HasKey(Color32 color) const;
    std::span<const SpriteSurface> Surfaces() const;

    const Picture* GetPicture() const { return picture; }
    const std::shared_ptr<const Texture>& GetTexture() const { return texture; }

private:
    const Picture* picture = nullptr;
    std::shared_ptr<const Texture> texture;
    Vec2 texturePivot;
    float texturePixelsPerUnit = PixelsPerUnit;
};

template <>
struct JsonCodec<Sprite> {
    static Json Write(const Sprite& sprite);
    static void Read(const JsonInput& input, Sprite& sprite);
};

} // namespace gleanwick
