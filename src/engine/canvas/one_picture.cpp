/*
 * Draw runs the callback into a scratch list and compares the result with the list from which the
 * kept picture was made. Only when they differ does it make a new texture and have FindBands look
 * through its pixels again. Either way it then adds one quad for each band to the painter's list,
 * placed by the painter's origin. The size and origin that were found by measuring stay in use for
 * as long as the group fits inside them.
 */
#include "engine/canvas/one_picture.h"

#include "engine/assets/texture.h"
#include "engine/canvas/painter.h"
#include "engine/render/graphics.h"

#include <cstring>

namespace gleanwick {
namespace {

// Room enough around the origin to find out how far a group reaches.
constexpr float Reach = 4096;
// Rows of a band of the picture. Each is a box of its own when it moves, which costs about as much as a few thousand
// pixels more.
constexpr int BandHeight = 48;

// The sizes are compared first, so that memcmp and the run comparison read equal lengths. Vertices
// are compared byte by byte: 0 and -0 count as different, which costs no more than making the
// picture again.
bool IsSameDrawing(const DrawList& a, const DrawList& b) {
    const auto vertices = a.Vertices();
    const auto indices = a.Indices();
    const auto runs = a.Runs();
    return a.Size() == b.Size() && vertices.size() == b.Vertices().size() && indices.size() == b.Indices().size() &&
           runs.size() == b.Runs().size() &&
           std::memcmp(vertices.data(), b.Vertices().data(), vertices.size_bytes()) == 0 &&
           std::ranges::equal(indices, b.Indices()) &&
           std::ranges::equal(runs, b.Runs(), [](const DrawList::Run& x, const DrawList::Run& y) {
               return x.paint == y.paint && x.firstVertex == y.firstVertex && x.firstIndex == y.firstIndex;
           });
}

} // namespace

bool OnePicture::DrawInto(const Painter& painter, const std::function<void(const Painter&)>& drawInside,
                          Vec2i pictureSize, Vec2 at) {
    // Every call wipes the last recording, so whatever is needed from it must be read or copied
    // before.
    scratch.Reset(pictureSize, Color::Clear());
    // Its opacity goes to the whole picture, which fades as one.
    Painter inside{scratch, painter.transform, 1, painter.dimness, false};
    // Only the origin is replaced. A group that moves therefore records the same vertices, while a
    // change of scale or rotation shows up as a different drawing.
    inside.transform.origin = at;
    drawInside(inside);
    const Vec2 high = pictureSize.ToVec2();
    return std::ranges::all_of(scratch.Vertices(), [high](const DrawList::Vertex& vertex) {
        return vertex.position.x >= 0 && vertex.position.y >= 0 && vertex.position.x <= high.x &&
               vertex.position.y <= high.y;
    });
}

bool OnePicture::Draw(const Painter& painter, const std::function<void(const Painter&)>& drawInside) {
    // The known size and origin are tried first, since an unchanged group can only compare as
    // equal in the same place. A group that shrinks still fits and keeps its larger picture.
    if (!made || !DrawInto(painter, drawInside, size, origin)) {
        DrawInto(painter, drawInside, {static_cast<int>(2 * Reach), static_cast<int>(2 * Reach)}, {Reach, Reach});
        const auto vertices = scratch.Vertices();
        if (vertices.empty()) return true;
        Vec2 low = vertices[0].position;
        Vec2 high = low;
        for (const DrawList::Vertex& vertex : vertices) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        // A pixel more all around, for the smoothed edges.
        low = {std::floor(low.x) - 1, std::floor(low.y) - 1};
        // With x from 4090.3 to 4110.2, low becomes 4089 and high 4112: the picture is 23 wide and
        // its origin lies at x = 4096 - 4089 = 7. Both are whole numbers, so the group keeps its
        // place relative to the pixels.
        high = {std::ceil(high.x) + 1, std::ceil(high.y) + 1};
        const Vec2i wanted{static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)};
        if (std::max(wanted.x, wanted.y) > LargestSide) {
            // Without a made list the next call measures again at once, so a group that has become
            // small enough gets its picture back.
            made.reset();
            texture.reset();
            return false;
        }
        size = wanted;
        origin = Vec2{Reach, Reach} - low;
        made.reset();
        DrawInto(painter, drawInside, size, origin);
    }
    if (!made || !IsSameDrawing(*made, scratch)) {
        // The list is copied because scratch is overwritten by the next call. The texture's
        // function shares the copy and keeps it alive even after made has been replaced.
        made = std::make_shared<DrawList>(scratch);
        texture = std::make_shared<Texture>(size.x, size.y, [list = made] { return Graphics::Rasterize(*list); });
        FindBands();
    }
    DrawList& list = painter.list;
    // The recorded shapes already contain the painter's scale and rotation, so the quads are
    // placed in plain pixels.
    list.SetTransform({});
    const Vec2 corner = painter.transform.origin - origin;
    // Texels are counted from the top, pixels from the bottom. What is left out is clear, which would draw nothing.
    for (const Band& band : bands) {
        // In a picture 100 high, the band of rows 0 to 48 covers y from 52 to 100.
        const Vec2 low{static_cast<float>(band.left), static_cast<float>(size.y - band.bottom)};
        const Vec2 high{static_cast<float>(band.right), static_cast<float>(size.y - band.top)};
        list.AddTexture(texture, {corner + low, corner + high},
                        {{low.x, static_cast<float>(band.top)}, {high.x, static_cast<float>(band.bottom)}},
                        Color::White().WithAlpha(painter.alpha));
    }
    return true;
}

void OnePicture::FindBands() {
    const Bitmap& pixels = texture->Pixels();
    bands.clear();
    for (int top = 0; top < pixels.Height(); top += BandHeight) {
        // Left starts at the full width and right at 0, so a band in which nothing shows ends with
        // right below left and is dropped.
        Band band{.top = top, .bottom = std::min(top + BandHeight, pixels.Height()), .left = pixels.Width()};
        for (int y = band.top; y < band.bottom; ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                if (pixels.At(x, y).a == 0) continue;
                band.left = std::min(band.left, x);
                // Right is exclusive: a band with pixels in column 5 alone goes from 5 to 6.
                band.right = std::max(band.right, x + 1);
            }
        }
        if (band.right > band.left) bands.push_back(band);
    }
}

} // namespace gleanwick
