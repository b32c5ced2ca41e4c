/*
 * Switches the system cursor between two pictures, by polling the click action and the game state
 * in Update and again whenever the state changes. Without the click action the object turns itself
 * off in Start.
 */
#include "input/actions/game_cursor.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/devices/system_input.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"

namespace gleanwick {
namespace {
constexpr std::string_view CursorAction = "Interface/Click";
}

bool GameCursor::IsCarrying() {
    const GameState state = Game().stateManager->CurrentGameState();
    return state == GameState::ItemPlacement || state == GameState::FurniturePlacement;
}

void GameCursor::Start() {
    if (!BrinInput::TryGetAction(CursorAction)) {
        Object().SetActive(false);
        return;
    }
    // Sets the picture outright, because cursorState already starts as Normal and Refresh acts
    // only on a difference.
    ShowNormal();
    Game().stateManager->gameState.onStateChanged.Add(this, &GameCursor::Refresh);
}

void GameCursor::Refresh() {
    const bool isPressed = IsCarrying() || BrinInput::KeyPressed(CursorAction);
    if (isPressed != (cursorState == CursorState::Pressed)) isPressed ? ShowPressed() : ShowNormal();
}

void GameCursor::Show(CursorState state) {
    cursorState = state;
    SystemInput::SetCursorPicture(state == CursorState::Pressed ? pressedCursor : normalCursor, hotspot);
}

} // namespace gleanwick
