/*
 * Switches its object on or off depending on whether today has an event, once after the game
 * starts and again whenever onStartNextDay fires.
 */
#include "customers/events/event_sprite_enabler.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event_manager.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void EventSpriteEnabler::AfterGameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onStartNextDay.Add(this, &EventSpriteEnabler::Refresh);
    Refresh();
}

void EventSpriteEnabler::Refresh() {
    // With the flag true and an event today, true != true is false and the object is hidden; with
    // the flag false it is shown.
    Object().SetActive(Game().gameEventManager->HasEventToday() != disableInsteadOfEnable);
}

} // namespace gleanwick
