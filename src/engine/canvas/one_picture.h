#pragma once

#include "engine/render/draw_list.h"

#include <functional>
#include <memory>

namespace gleanwick {

struct Painter;
class Texture;

/// An element and its children kept as one picture, which is made again only when they draw differently, and shown
/// at whole pixels. A large group that only moves then costs a single quad in each picture instead of all its shapes.
class OnePicture {
public:
    /// The largest side that one picture may have; a larger group is drawn shape by shape.
    static constexpr int LargestSide = 2048;

    /// Draws through `drawInside`, in the painter's space but at a place of its own, and adds the picture to the
    /// painter's list with its origin where the painter's is. False, adding nothing, when the group is too large.
    bool Draw(const Painter& painter, const std::function<void(const Painter&)>& drawInside);

private:
    // Draws the group with its origin on that pixel of a picture of that size; false when it reaches out of it.
    bool DrawInto(const Painter& painter, const std::function<void(const Painter&)>& drawInside, Vec2i pictureSize,
                  Vec2 at);

    DrawList scratch;
    // What the picture was made from, which its texture paints from when the atlas first needs it.
    std::shared_ptr<DrawList> made;
    std::shared_ptr<Texture> texture;
    Vec2i size;
    Vec2 origin;
};

} // namespace gleanwick
