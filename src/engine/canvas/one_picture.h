#pragma once

#include "engine/render/draw_list.h"

#include <functional>
#include <memory>

namespace gleanwick {

struct Painter;
class Texture;

/// An element and its children kept as one picture, which is made again only when they draw differently, and shown
/// at whole pixels. A large group that only moves then costs a few quads in each picture instead of all its shapes:
/// one for each band of its rows, as wide as what shows in them, so that a move redraws little of what lies around
/// an irregular shape.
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

    // The columns of each band of rows that show something, from the top: only they are drawn.
    void FindBands();

    struct Band {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
    };

    DrawList scratch;
    std::vector<Band> bands;
    // What the picture was made from, which its texture paints from when the atlas first needs it.
    std::shared_ptr<DrawList> made;
    std::shared_ptr<Texture> texture;
    Vec2i size;
    Vec2 origin;
};

} // namespace gleanwick
