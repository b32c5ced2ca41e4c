/*
 * Puts the question in a popup and hands the answer to the furniture manager, which receives this
 * object before the game starts.
 */
#include "ui/screens/inventory/cant_store_furniture_popup.h"

#include "core/lifecycle/game_manager.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "input/actions/brin_input.h"
#include "input/touch/touchscreen_input.h"
#include "ui/controls/generic_popup.h"

namespace gleanwick {

void CantStoreFurniturePopup::OnAttach() {
    auto& popup = Object().Add<GenericPopup>(GenericPopup::Question{.title = "Game/CantStoreTitle",
                                                                    .text = "Game/CantStoreText",
                                                                    .yes = "Game/CantStoreYes",
                                                                    .no = "Game/CantStoreNo"});
    popup.onClicked.Add(this, [](PopupAnswer answer) {
        FurnitureManager& furniture = *Game().furnitureManager;
        // The manager hears of either answer, and whatever is not Yes counts as No. The touch
        // state is cleared only afterwards, so the manager still finds the drag as it was.
        answer == PopupAnswer::Yes ? furniture.YesButtonCantStorePopup() : furniture.NoButtonCantStorePopup();
        // No finger carries the piece any more, so it would be left behind the panel.
        if (BrinInput::IsTouchscreen()) Game().touchscreenInput->ClearDraggingState();
    });
}

void CantStoreFurniturePopup::BeforeGameStart(BrinSaveGame& /*save*/) {
    // The manager gets the scene object, not this component, as showing and hiding is all it needs
    // for the popup.
    Game().furnitureManager->cantStoreFurniturePopup = Object();
}

} // namespace gleanwick
