/*
 * Opens the unlock popup for a level that a calendar event brought, and settles up when it closes.
 * While it is open, the Popup game state is held and the dragged object is not shown; closing
 * undoes both and adds the community points. `isOpen` pairs the two, so one opening pays once.
 */
#include "ui/screens/research/event_reward_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "engine/scene/scene_object.h"
#include "floor/rooms/progression_data.h"
#include "ui/screens/research/progression_item_popup.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void EventRewardUI::OnAttach() {
    progressionItemPopup = Object().AddChild("Unlocked").Add<ProgressionItemPopup>("Game/UnlockedTitle");
    progressionItemPopup->onClosed.Add(this, &EventRewardUI::Close);
}

void EventRewardUI::Open(const ProgressionDataLevel& level) {
    Log::Info("Open Event rewards UI");
    // A second Open without a Close shows the new level but does not push the state again.
    if (!std::exchange(isOpen, true)) Game().stateManager->gameState.Push(GameState::Popup);
    progressionItemPopup->Open(level);
    // The reward comes with the opening, before any guest has bought a thing: it is the event's gift.
    if (const GameEventInstance* event = Game().gameEventManager->Today()) {
        // Has to follow the popup's Open, which resets the title to its plain term.
        progressionItemPopup->NameTheGiver("Game/EventRewardTitle", "EventName", event->info->LocaID());
    }
    level.MarkNewlyUnlocked();
    Game().uiManager->ShowDraggedObjectDuringUI(false);
}

void EventRewardUI::Close() {
    // When this is called directly, the popup's Close below raises onClosed and so calls this
    // method again; the cleared flag ends that second call before it pays.
    if (!std::exchange(isOpen, false)) return;
    Log::Info("Close Event Rewards");
    Game().stateManager->gameState.Remove(GameState::Popup);
    progressionItemPopup->Close();
    Log::Info("Add Community Points");
    Game().shopManager->AddCommunityPoints(Game().shopManager->communityPointsForEvent);
    Log::Info("Show Dragged Object During UI");
    Game().uiManager->ShowDraggedObjectDuringUI(true);
}

} // namespace gleanwick
