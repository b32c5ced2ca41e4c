#include "floor/rooms/cloud_scroll.h"

#include "engine/base/time.h"
#include "engine/render/draw_list.h"

namespace gleanwick {

namespace {

constexpr Color Zenith = Color::Hex(0xa9d6ea);
constexpr Color Horizon = Color::Hex(0xfde3cf);
constexpr Color CloudTint{1, 1, 1, 0.7f};

/// In fractions of the view; the width in fractions of its height.
struct Cloud {
    Vec2 place;
    float width;
};

constexpr std::array<Cloud, 7> Clouds{{{{0.18f, 0.7f}, 0.28f},
                                       {{0.36f, 0.88f}, 0.17f},
                                       {{0.14f, 0.41f}, 0.17f},
                                       {{0.78f, 0.77f}, 0.24f},
                                       {{0.76f, 0.14f}, 0.32f},
                                       {{0.52f, 0.52f}, 0.2f},
                                       {{0.97f, 0.47f}, 0.15f}}};

} // namespace

CloudScroll::CloudScroll() {
    SetSortingLayer(SortingLayer::Background);
}

void CloudScroll::Draw(DrawList& list) {
    const Vec2 view = list.Size().ToVec2();
    list.SetTransform({});
    list.AddGradient({{}, view}, Horizon, Zenith);

    // The clouds go round a loop that is wider than the view, so they enter and leave it whole.
    const float margin = view.y * 0.2f;
    for (const Cloud& cloud : Clouds) {
        const double travelled = cloud.place.x - Time::SinceStart() * speed;
        const float x = static_cast<float>(travelled - std::floor(travelled)) * (view.x + 2 * margin) - margin;
        const Vec2 size = image.Size() * (cloud.width * view.y / image.Size().x);
        list.AddSprite(image, Rect::FromSize({x - size.x / 2, cloud.place.y * view.y}, size), CloudTint);
    }
}

} // namespace gleanwick
