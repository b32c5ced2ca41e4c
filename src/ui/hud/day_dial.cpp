/*
 * Draws a round clock face with a slice for the share of the opening time that has passed, or a
 * picture instead while the shop isn't open. Draw asks the shop manager afresh on each call and
 * keeps no state.
 */
#include "ui/hud/day_dial.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/theme.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

#include <array>

namespace gleanwick {
namespace {

constexpr Color FaceColor = Color::Hex(0xd9eef8);

/// `turn` runs clockwise from the top, 1 being the whole way round.
Vec2 OnRim(const Rect& face, float turn) {
    // Sine goes to x and cosine to y, so 0 gives the top and 0.25 the right: on a face 100 wide
    // that is the centre plus (50, 0).
    return face.Center() + Vec2{std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi)} * (face.Width() / 2);
}

void DrawSlice(const Painter& painter, const Rect& face, float share) {
    constexpr int Steps = 48;
    const Color32 gold = painter.Tone(Palette::Gold).ToColor32();
    const auto corner = [&](Vec2 point) { return DrawList::Vertex{point, {}, gold}; };
    // Corner 0 is the centre. The other 49 lie on the rim, because 48 steps have 49 ends.
    std::array<DrawList::Vertex, Steps + 2> corners{corner(face.Center())};
    std::array<std::uint16_t, Steps * 3> indices{};
    for (int step = 0; step <= Steps; ++step) {
        corners[step + 1] = corner(OnRim(face, share * static_cast<float>(step) / Steps));
    }
    for (std::uint16_t step = 0; step < Steps; ++step) {
        // The first index of each triangle keeps its initial 0, the centre. Step 0 gives 0, 1, 2
        // and step 47 gives 0, 48, 49, the last corner.
        indices[step * 3 + 1] = step + 1;
        indices[step * 3 + 2] = step + 2;
    }
    painter.List().AddTriangles(nullptr, corners, indices);
    painter.Stroke({OnRim(face, 0), face.Center(), OnRim(face, share)}, Theme::Outline, Palette::Ink);
}

} // namespace

void DayDial::Draw(Painter& painter, const Rect& area, const Rect& /*content*/) {
    const ShopManager* shop = Game().shopManager.Get();
    if (!shop) return;
    if (!shop->ShopIsOpen()) {
        painter.Picture(Sprite(shop->ShopIsNotOpenYet() ? "ui/dial_morning" : "ui/dial_evening"), area, Color::White(),
                        {});
        return;
    }
    // The face and slice are half an outline smaller than the rim, which is drawn last, over their
    // edge.
    const Rect face = area.Grown(-Theme::Outline / 2);
    painter.Box(face, face.Width() / 2, FaceColor);
    DrawSlice(painter, face, Clamp01(shop->TimeInPercent()));
    painter.Box(area, area.Width() / 2, Color::Clear(), Theme::Outline, Palette::Ink);
}

} // namespace gleanwick
