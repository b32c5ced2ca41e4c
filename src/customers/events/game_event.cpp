/*
 * Gives access to the authored events and checks their data. The definition itself holds no
 * progress: the questions about unlocking, novelty and times held are answered from the linked
 * GameEventInstance, which GameEventManager sets at game start. Without an instance an event
 * counts as locked, not new and never held.
 */
#include "customers/events/game_event.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "customers/events/game_event_instance.h"
#include "customers/stories/story_character.h"
#include "engine/base/log.h"
#include "engine/io/members.h"
#include "floor/rooms/progression_data.h"
#include "items/catalogue/item_tag.h"

#include <set>

namespace gleanwick {

const std::vector<GameEvent*>& GameEvent::All() {
    return Game().gameDataContainer->gameEvents.All();
}

GameEvent* GameEvent::Parse(std::string_view id) {
    return Game().gameDataContainer->gameEvents.Find(id);
}

// Only cuts the links; the instances themselves belong to GameEventManager.
void GameEvent::ResetAll() {
    Log::Info("ResetAll GameEvent");
    for (GameEvent* event : All()) {
        event->instance = nullptr;
    }
}

bool GameEvent::AnyIsNew() {
    return std::ranges::any_of(All(), &GameEvent::IsNew);
}

// The new instance knows its event, but the event does not point back yet; the caller has to set
// `instance`.
std::shared_ptr<GameEventInstance> GameEvent::CreateInstance() {
    auto created = std::make_shared<GameEventInstance>();
    created->info = this;
    return created;
}

bool GameEvent::IsUnlocked() const {
    return instance && instance->unlocked;
}

bool GameEvent::IsNew() const {
    return IsUnlocked() && instance->isNew;
}

int GameEvent::TimesHeld() const {
    return instance ? instance->counter : 0;
}

void GameEvent::Describe(Members& members) {
    members("name", displayName, Required);
    members("tutorialEvent", tutorialEvent);
    members("itemTags", itemTags);
    members.Check(!itemTags.empty(), "itemTags", "must not be empty");
    members("icon", icon, Required);
    members("poster", poster, Required);
    members("music", music, Required);
    members("speechBubbles", speechBubbles);
    members.Check(!speechBubbles.empty(), "speechBubbles", "must not be empty");
    members("unlockableFurniture", unlockableFurniture);

    members("heroesThatSpawn", heroesThatSpawn);
    members("sideCharacters", sideCharacters);
    members("totalCharacterAmount", totalCharacterAmount);
    members.Check(totalCharacterAmount.x >= 0 && totalCharacterAmount.x <= totalCharacterAmount.y,
                  "totalCharacterAmount", "must be a range");
    // A set, so a character listed both as hero and as side character counts once.
    std::set<const StoryCharacter*> guests(heroesThatSpawn.begin(), heroesThatSpawn.end());
    guests.insert(sideCharacters.begin(), sideCharacters.end());
    // The upper end must be reachable: for the default range of 3 to 5, heroes and side characters
    // together need at least five different people.
    members.Check(std::ssize(guests) >= totalCharacterAmount.y, "sideCharacters", "are too few to fill the cast");

    members("hash", hash);
    // 0 is what a new GameEventInstance starts with, so a real version never equals that of an
    // event that has not started yet.
    members.Check(hash != 0, "hash", "must not be 0");
    members("decoration", decoration);
}

} // namespace gleanwick
