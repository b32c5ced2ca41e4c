/*
 * Turns a click on a group of wall or floor segments into one paint job. At start it takes an id
 * from the selection manager and hands it to its segments, which show it as their pick colour in
 * paint mode. Changes of game state or selected category make it tell the segments again whether
 * they can take paint.
 */
#include "floor/rooms/room_style_change_button.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "floor/rooms/room_style.h"
#include "floor/rooms/room_style_changer.h"
#include "input/selection/selection_manager.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {

void RoomStyleChangeButton::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().stateManager->gameState.onStateChanged.Add(this, &RoomStyleChangeButton::CheckState);
    Game().shopManager->SelectedRoomTypeCategoryChanged.Add(this, &RoomStyleChangeButton::CheckState);
    id = Game().selectionManager->GetNextID();
    Game().selectionManager->Set(id, this);
    for (const auto& segment : roomStyleChangers) {
        segment->SetCollisionColor(id);
    }
}

void RoomStyleChangeButton::OnDestroy() {
    // `GameIsRunning` is tested first, so the managers are not asked for once the game has
    // stopped.
    if (GameManager::GameIsRunning && Game().selectionManager) Game().selectionManager->Unset(id, this);
}

bool RoomStyleChangeButton::TakesCarriedPaint() const {
    return Game().stateManager->CurrentGameState() == GameState::PaintShop &&
           categoryType == RoomStyle::SelectedCategoryType();
}

void RoomStyleChangeButton::CheckState() {
    for (const auto& segment : roomStyleChangers) {
        segment->InitPaintMode(TakesCarriedPaint());
    }
}

void RoomStyleChangeButton::Click(Vec2 /*clickPos*/) {
    if (!TakesCarriedPaint()) return;

    RoomStyle* style = RoomStyle::SelectedRoomStyle;
    if (!roomStyleChangers.empty() && roomStyleChangers.front()->CanChange(style)) {
        // Only the first segment settles the inventory, so a group of three still costs one unit.
        // This must come before SetStyle, because SetAmount gives back the paint that the segment
        // has at that moment.
        roomStyleChangers.front()->SetAmount(style, RoomStyle::SelectedRoomStyleColor);
        for (const auto& segment : roomStyleChangers) {
            segment->SetStyle(style, RoomStyle::SelectedRoomStyleColor);
        }
    }
    AudioExtensions::PlayAt(Game().audioManager->paintModeDropSfx, Object());
    PlatformIntegration::Instance().IncreaseStatistic("Decorate", 1);
    Game().shopManager->StopPaintMode();
}

void RoomStyleChangeButton::MouseEnter() {
    // Hovering over one segment previews the paint on the whole group.
    for (const auto& segment : roomStyleChangers) {
        segment->MouseEnter();
    }
}

void RoomStyleChangeButton::MouseExit() {
    for (const auto& segment : roomStyleChangers) {
        segment->MouseExit();
    }
}

} // namespace gleanwick
