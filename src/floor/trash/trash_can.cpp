/*
 * Lets a can collect the trash of its room in one right click, pay for it and then refuse more
 * until the day ends. RightClick asks TrashManager for the pieces, starts their pick-up and hands
 * the payment to a routine on the manager. The isFull flag links the methods: SetFull changes it
 * with the picture, and CheckBinState picks the bubble by it.
 */
#include "floor/trash/trash_can.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_tooltip.h"
#include "floor/grid/grid_manager.h"
#include "floor/trash/trash_manager.h"
#include "floor/trash/trash_renderer.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/selection/selection_manager.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {

namespace {

constexpr float PayDelay = 0.5f;
constexpr int FullLookOrder = 100;

// Takes the points by value and touches no can, so it can outlive the one that started it.
Routine PayLater(int points) {
    co_await WaitForSeconds(PayDelay);
    Game().shopManager->AddCommunityPoints(points, {.fromTrash = true});
}

} // namespace

void TrashCan::Build(const FurnitureTemplate& design) {
    Furniture::Build(design);
    fullLook = Object().AddChild("Full").Add<SpriteRenderer>(Sprite("trash/can_full"), FullLookOrder);
    spriteRenderers.push_back(fullLook);
    // Needs fullLook, which SetFull dereferences, so it comes after the child is made.
    SetFull(false);
}

void TrashCan::SetFull(bool full) {
    isFull = full;
    fullLook->SetVisible(full);
}

void TrashCan::DayEnded() {
    Furniture::DayEnded();
    SetFull(false);
}

void TrashCan::RightClick(Vec2 /*clickPos*/) {
    if (isDragging || Game().shopManager->ShopIsClosed()) return;
    // Touch has no hover, so the tap itself must bring up the bubble.
    if (BrinInput::IsTouchscreen()) CheckBinState();

    int collected = 0;
    if (const Room* room = Game().gridManager->GetCell(cell).GetRoom(); room && !isFull) {
        for (TrashRenderer* piece : Game().trashManager->GetTrashIn(*room)) {
            // Only pieces that accept the pick-up count; one that refuses earns nothing and does
            // not fill the can.
            collected += piece->TryCollect(true) ? 1 : 0;
        }
    }
    if (collected == 0) {
        AudioManager::ImpossibleSound();
        // A second try at a full can asks again why.
        if (isFull) CheckBinState();
        return;
    }

    // Set before the bubble is refreshed below, so that it tells of the full can. Three pieces at
    // 2 points each pay 6.
    SetFull(true);
    // The manager pays, so that the points come even if the can is put away at once.
    Game().trashManager->StartRoutine(PayLater(collected * communityPointsPerElement));
    BrinInput::IsTouchscreen() ? CheckBinState() : MouseEnter();
}

void TrashCan::CheckBinState() {
    if (isFull) return Tooltip().ShowRefusal("ui/bin", "Game/TrashCanFull", "Game/TrashCanFullWhy");
    Tooltip().ShowRemarks(BrinInput::IsTouchscreen() ? "Game/TrashCanTouch" : "Game/TrashCanUse");
}

void TrashCan::MouseEnter() {
    if (!BrinInput::IsTouchscreen()) HighlightCan();
}

void TrashCan::MouseExit() {
    HideTooltips();
    if (!BrinInput::IsTouchscreen()) UnHighlightCan();
}

void TrashCan::PlaceAt(Vec2 position) {
    Furniture::PlaceAt(position);
    // Only a hovered can will be told when the pointer leaves.
    if (Game().selectionManager->activeClickable == this) MouseEnter();
}

void TrashCan::HighlightCan() {
    ShowOutline(true);
    if (!isDragging) CheckBinState();
    PlayHoverSound();
    Game().extraGlyphs->ShowTrashGlyphs();
}

void TrashCan::UnHighlightCan() {
    // A destroyed can may still be told that the pointer left; OnDestroy has dealt with the glyphs
    // by then.
    if (destroyed) return;
    ShowOutline(false);
    HideTooltips();
    PlayHoverSound();
    Game().extraGlyphs->HideTrashGlyphs();
}

void TrashCan::OnDestroy() {
    Furniture::OnDestroy();
    if (GameManager::GameIsRunning && Game().extraGlyphs) Game().extraGlyphs->HideTrashGlyphs();
}

} // namespace gleanwick
