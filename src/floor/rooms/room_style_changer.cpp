/*
 * Puts a paint on one wall or floor segment and, for floors, on the grid cells beneath. Lasting
 * changes go through Deserialize and RenderStyle, which update both picture and cells. Show
 * touches the picture alone, so paint mode and hover previews can be undone by calling it again.
 * Visibility follows the room's lock, with a faint preview for locked rooms.
 */
#include "floor/rooms/room_style_changer.h"

#include "core/lifecycle/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/room_style.h"
#include "floor/rooms/segment_picture.h"

namespace gleanwick {

namespace {

constexpr float PreviewAlpha = 0.2f;
constexpr float FadeSeconds = 0.25f;

} // namespace

RoomStyleChanger::RoomStyleChanger(const SegmentLayout& layout, SegmentPicture& shown)
    : currentStyle(layout.style), currentStyleColor(layout.color), picture(shown), defaultStyle(layout.style),
      ownsCells(layout.gridType == GridType::Ground), cellStart(layout.at), size(layout.size) {}

void RoomStyleChanger::Deserialize(const SerializedRoomStyleData& data) {
    currentStyle = data.style;
    currentStyleColor = data.index;
    RenderStyle();
}

void RoomStyleChanger::RenderStyle() {
    // A null style or one of the other category falls back to the layout's. The colour index
    // stays, and one that the fallback lacks shows its plain material.
    if (!CanChange(currentStyle)) currentStyle = defaultStyle;
    Show();
    if (!ownsCells) return;

    // A floor at (4,2) of size (3,2) covers x 4 to 6 and y 2 to 3.
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            RoomCellData& cell = Game().gridManager->GetCell(cellStart + Vec2i{x, y});
            if (cell.invalid) continue;
            cell.groundType = currentStyle->groundType;
            cell.SetWalkCellsDirty();
        }
    }
}

void RoomStyleChanger::Show() {
    SpriteRenderer& surface = picture->Surface();
    surface.SetSprite(currentStyle->picture);
    if (paintModeActive) {
        surface.SetMaterial(currentStyle->GetMaterialForColorIndexForPaintMode(currentStyleColor));
        surface.SetPick(collisionColor);
    } else {
        surface.SetMaterial(currentStyle->GetMaterialForColorIndex(currentStyleColor));
        surface.ClearPick();
    }
}

void RoomStyleChanger::SetState(bool active) {
    // A fade still running would overwrite the alpha set below.
    StopAllRoutines();
    roomIsUnlocked = active;
    paintModeActive = false;
    picture->SetAlpha(active ? 1 : 0);
    RenderStyle();
}

void RoomStyleChanger::SetTransparent(bool active) {
    StopAllRoutines();
    // A preview starts from nothing when the picture is more opaque than 0.2, but a half-finished
    // fade at 0.1 goes on from there.
    if (active && picture->Alpha() > PreviewAlpha) picture->SetAlpha(0);
    if (Object().IsActiveInHierarchy()) StartRoutine(FadeTransparency(active ? PreviewAlpha : 0, FadeSeconds));
}

Routine RoomStyleChanger::FadeTransparency(float target, float duration) {
    const float from = picture->Alpha();
    // Fading from 0 to 0.2 over 0.25 seconds reaches 0.1 after 0.125 seconds. The loop ends short
    // of the target, so the last step sets it exactly.
    for (float time = Time::DeltaTime(); time < duration; time += Time::DeltaTime()) {
        picture->SetAlpha(Lerp(from, target, time / duration));
        co_await NextFrame();
    }
    picture->SetAlpha(target);
}

bool RoomStyleChanger::CanChange(const RoomStyle* style) const {
    return style && style->categoryType == defaultStyle->categoryType;
}

void RoomStyleChanger::SetStyle(RoomStyle* style, int colorIndex) {
    if (!CanChange(style)) {
        Log::Error("Definition not found {} on {} in SetStyle()", style ? style->name : "", Object().name);
    } else if (style != currentStyle || colorIndex != currentStyleColor) {
        Log::Info("reduce amount for index");
        Deserialize({style, colorIndex});
    }
}

void RoomStyleChanger::SetAmount(RoomStyle* style, int colorIndex) {
    // Returning comes before taking because reducing stops at zero. Repainting with the same paint
    // at amount 0 goes 0, 1, 0; the other way round it would end at 1. `style` must not be null,
    // which Click ensures through CanChange.
    currentStyle->state.AddAmountForIndex(currentStyleColor, 1);
    style->state.ReduceAmountForIndex(colorIndex, 1);
}

void RoomStyleChanger::InitPaintMode(bool canBePainted) {
    // Locked rooms keep out of paint mode, so their segments don't get a pick colour.
    if (!roomIsUnlocked) return;
    paintModeActive = canBePainted;
    Show();
}

void RoomStyleChanger::MouseEnter() {
    const RoomStyle* carried = RoomStyle::SelectedRoomStyle;
    if (!paintModeActive || !CanChange(carried)) return;
    // Only sprite and material change. `currentStyle` keeps the real paint, which Show restores on
    // exit.
    picture->Surface().SetSprite(carried->picture);
    picture->Surface().SetMaterial(carried->GetMaterialForColorIndex(RoomStyle::SelectedRoomStyleColor));
}

} // namespace gleanwick
