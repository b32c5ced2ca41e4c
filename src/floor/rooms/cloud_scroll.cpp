#include "floor/rooms/cloud_scroll.h"

#include "core/shop/shop_manager.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace gleanwick {

namespace {

// Blue blended straight into peach would pass through grey.
constexpr Color Zenith = Color::Hex(0x9fd2ec);
constexpr Color MidSky = Color::Hex(0xd5ecf0);
constexpr Color Horizon = Color::Hex(0xffe9cf);
constexpr float MidSkyHeight = 0.5f;
constexpr float HorizonHeight = 0.16f;
constexpr float HillsHeight = 0.23f;

/// Its place is in fractions of the view and its width in fractions of the view's height. Far ones drift slower.
struct Drifter {
    std::string_view picture;
    Vec2 place;
    float width;
    float pace;
    float alpha;
};

constexpr std::array<Drifter, 8> Drifters{{{"sky/cloud_small", {0.36f, 0.88f}, 0.13f, 0.4f, 0.6f},
                                           {"sky/cloud_long", {0.12f, 0.36f}, 0.24f, 0.5f, 0.7f},
                                           {"sky/cloud_small", {0.86f, 0.46f}, 0.13f, 0.45f, 0.7f},
                                           {"sky/cloud_long", {0.5f, 0.55f}, 0.26f, 0.6f, 0.7f},
                                           {"sky/balloon", {0.2f, 0.52f}, 0.06f, 0.25f, 0.85f},
                                           {"sky/cloud_tall", {0.19f, 0.7f}, 0.29f, 1, 0.9f},
                                           {"sky/cloud_long", {0.73f, 0.78f}, 0.32f, 0.8f, 0.85f},
                                           {"sky/cloud_tall", {0.98f, 0.6f}, 0.24f, 0.9f, 0.9f}}};

} // namespace

CloudScroll::CloudScroll() {
    SetSortingLayer(SortingLayer::Background);
    for (const Drifter& drifter : Drifters)
        drifters.emplace_back(drifter.picture);
}

void CloudScroll::Update() {
    // Counted frame by frame, since the frames go on while nothing is drawn, in a minimised window, and the hold may
    // end in a frame that draws at once.
    clock.Advance(ShopManager::HoldsStill());
}

void CloudScroll::Draw(DrawList& list) {
    const double drifted = clock.Seconds();
    list.SetTransform({});
    DrawLandscape(list);

    // They go round a loop that is wider than the view, so they enter and leave it whole. They move all at once, on
    // the beat: the fastest, at about 23 pixels a second on a wide screen, about three pixels each time, and the
    // filtered picture shows the slower ones' fractions of a pixel.
    const Vec2 view = list.Size().ToVec2();
    const float margin = view.y * 0.2f;
    list.SetAmbient(true);
    for (std::size_t i = 0; i < Drifters.size(); ++i) {
        const Drifter& drifter = Drifters[i];
        const double travelled = drifter.place.x - drifted * speed * drifter.pace;
        const float x = static_cast<float>(travelled - std::floor(travelled)) * (view.x + 2 * margin) - margin;
        const Vec2 size = drifters[i].Size() * (drifter.width * view.y / drifters[i].Size().x);
        list.AddSprite(drifters[i], Rect::FromSize({x - size.x / 2, drifter.place.y * view.y}, size),
                       Color::White().WithAlpha(drifter.alpha));
    }
    list.SetAmbient(false);
}

void CloudScroll::DrawLandscape(DrawList& list) const {
    const Vec2 view = list.Size().ToVec2();
    const auto band = [&](float from, float to) { return Rect{{0, from * view.y}, {view.x, to * view.y}}; };
    list.AddRect(band(0, HorizonHeight), Horizon);
    list.AddGradient(band(HorizonHeight, MidSkyHeight), Horizon, MidSky);
    list.AddGradient(band(MidSkyHeight, 1), MidSky, Zenith);

    const float height = hills.Bounds().Height();
    const float scale = HillsHeight * view.y / height;
    list.AddPlane(hills, {{scale, 0}, {0, scale}, {view.x / scale, height}}, Color::White());
}

} // namespace gleanwick
