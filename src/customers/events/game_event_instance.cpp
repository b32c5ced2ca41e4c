/*
 * Carries one event through its day and keeps what the save needs of it. Overnight, StartEvent
 * spawns the decorations and EndEvent records and removes them. When the shop opens, a fade leads
 * to FadeReachedBlack, which brings in the guests, and then to FadeIsDone, which plays the due
 * conversation or goes straight to GiveReward. The manager holds the state that outlives these
 * steps: whether a reward is still due and which view the player had.
 */
#include "customers/events/game_event_instance.h"

#include "core/collections/brindlewood_optimized_list.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/serialized_furniture.h"
#include "floor/rooms/progression_data.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

using Cast = BrindlewoodOptimizedList<StoryCharacter*>;

/// The first of the character's overrides that applies moves it into or out of the cast.
void ApplyOverrides(const GameEvent* event, StoryCharacter* character, Cast& cast) {
    // Only rules for this event count, and the function returns after the first change, so a later
    // rule cannot undo an earlier one.
    for (const OverrideEventParticipation& rule : character->overrideEventParticipations) {
        if (rule.gameEvent != event) continue;
        const bool hasLeft = rule.overrideHideAfter.HasPlayed();
        if (cast.Contains(character) && hasLeft) {
            cast.Remove(character);
            return Log::Info("[EVENT] Remove character [{}] with override", character->name);
        }
        if (!cast.Contains(character) && rule.overrideAppearAfter.HasPlayed()) {
            cast.Add(character);
            return Log::Info("[EVENT] Add character [{}] with override", character->name);
        }
    }
}

} // namespace

void GameEventInstance::ResetAll() {
    Log::Info("ResetAll GameEventInstance");
    if (Game().gameEventManager) Game().gameEventManager->instances.clear();
}

void GameEventInstance::GameStart() {
    // For example, an arrangement saved under hash 3 is dropped once the data say 4. The stored
    // hash stays as it is until StartEvent takes over the new one.
    if (hash != info->hash) serializedDeco.clear();
}

void GameEventInstance::Unlock() {
    unlocked = true;
    Log::Info("[Game Event] Unlocked {}!", info->name);
    // The fallback is a plain English text with the event's name at its end, while the translated
    // term receives the name through EventName.
    const auto translate = [this](std::string_view term, const std::string& fallback) {
        return BrinLoca::Translate(term, fallback + info->name, "EventName", info->LocaID());
    };
    PlatformIntegration::Instance().TriggerGameEvent(
        translate("Notifications/UnlockedEventTitle", "Unlocked Event "),
        translate("Notifications/UnlockedEventDescription", "You unlocked the event "), "steam_marker");
}

// Overnight

void GameEventInstance::StartEvent() {
    counter = SaturatingAdd(counter, 1);
    // Has to be worked out before the hash is overwritten below, or the comparison would succeed
    // every time. An empty arrangement counts as none, so the authored decorations are used then.
    const bool wasArranged = hash == info->hash && !serializedDeco.empty();
    Log::Info("[Events] Event started {}. Current Counter: {}{}", info->name, counter,
              wasArranged ? " and loading saved furniture." : "");
    hash = info->hash;

    FurnitureManager& furniture = *Game().furnitureManager;
    int index = 0;
    for (const EventDecorationDefinition& placement : wasArranged ? serializedDeco : info->decoration) {
        SerializedFurniture record = SerializedFurniture::Create(placement.furniture, placement.position);
        record.flip = placement.flipped;
        // Numbers the pieces from "0" in list order, which gives each one of this batch its own
        // ID.
        record.eventDecoId = std::to_string(index++);
        furniture.SpawnSerializedFurniture(record);
    }
    furniture.Sort();
    Game().customerManager->RefreshStoreLayoutVersion();
}

void GameEventInstance::EndEvent() {
    Log::Info("[Events] Event ended {}", info->name);
    serializedDeco.clear();
    const auto& placed = Game().furnitureManager->instancedFurniture;
    // Goes through a reversed copy, so taking pieces down cannot disturb the loop if the furniture
    // list changes. A handle may have become empty by the time its turn comes, hence the check.
    for (const Handle<Furniture>& piece : std::vector(placed.rbegin(), placed.rend())) {
        if (!piece || piece->furnitureType != FurnitureType::EventDecoration) continue;
        // Recorded before the placement is cancelled, while the piece can still be asked for its
        // cell and direction.
        serializedDeco.push_back({piece->ID, piece->cell, piece->isFlipped});
        piece->CancelPlacement(false, false, false);
    }
}

// The opening

void GameEventInstance::ShopOpened() {
    Log::Info("Event [{}] shop opened, start black fade", info->name);
    // The fade belongs to the same scene as the manager that owns this instance.
    Game().uiManager->FadeInAndOut(
        "General/StartingEventFade", [this] { FadeIsDone(); }, [this] { FadeReachedBlack(); });
}

// Considers only the next conversation of the event's first story and returns null if there is
// none or its requirements are not met. FadeReachedBlack asks without logging and FadeIsDone with
// it, so the reasons are not logged twice in one opening.
StoryConversation* GameEventInstance::ConversationThatIsDue(bool log) const {
    StoryConversation* next = info->stories.empty() ? nullptr : info->stories.front()->GetNext();
    return next && next->RequirementsAreMet(log) ? next : nullptr;
}

std::vector<StoryCharacter*> GameEventInstance::DrawCast(const StoryConversation* conversation) const {
    Cast cast;
    cast.AddRange(info->heroesThatSpawn);
    if (conversation) {
        for (StoryCharacter* speaker : conversation->characters) {
            if (!speaker->IsPlayer()) cast.Add(speaker);
        }
    }
    // Done before the size is worked out, so that those who join or leave here change how many
    // side characters are drawn.
    for (StoryCharacter* character : StoryCharacter::GetAllCharacters()) {
        ApplyOverrides(info, character, cast);
    }

    const Vec2i size = info->totalCharacterAmount;
    // The added 1 makes the upper end possible: for 3 to 5 the call is Range(3, 6). If it gives 4
    // and two are already in the cast, two side characters are drawn. A cast that is already
    // larger makes the number negative and stays as it is.
    int missing = Random::Range(size.x, SaturatingAdd(size.y, 1)) - cast.Count();
    std::vector<StoryCharacter*> pool = info->sideCharacters;
    Random::Shuffle(pool);
    for (; missing > 0 && !pool.empty(); --missing, pool.pop_back()) {
        cast.Add(pool.back());
    }
    return {cast.begin(), cast.end()};
}

void GameEventInstance::FadeReachedBlack() {
    Log::Info("Event [{}] setup in black fade", info->name);
    // The view jumps to the party while the screen is black, so the player does not see it move.
    Game().gameEventManager->LookAtTheParty();
    for (StoryCharacter* character : DrawCast(ConversationThatIsDue(false))) {
        // Such characters take up a place in the cast but get no figure on the floor.
        if (!character->isRealPerson) continue;
        Log::Info("Spawn character for event {}: {}", info->name, character->name);
        character->SpawnAndFindSpaceOnEventFloor();
    }
    Game().furnitureManager->Sort();
}

// Also called directly by GameEventManager::ResumeOpening when the guests are already there. Every
// path leads to GiveReward, either at once or through RewardAfter when the conversation has been
// played.
void GameEventInstance::FadeIsDone() {
    Log::Info("Event [{}] fade is done", info->name);
    if (info->stories.empty()) {
        Log::Info("Event [{}]. There are no stories for this event.", info->name);
        return GiveReward();
    }
    if (StoryConversation* conversation = ConversationThatIsDue(true)) {
        conversation->Play();
        Game().gameEventManager->RewardAfter(*conversation, *this);
    } else {
        Log::Info("event story requirement is not met.");
        GiveReward();
    }
}

void GameEventInstance::GiveReward() const {
    // Cleared first, so a save made from here on no longer asks for the opening to be taken up
    // again.
    Game().gameEventManager->rewardIsDue = false;
    Game().gameEventManager->GiveTheViewBack();
    // Counted here, because an opening that is saved before its reward is played again.
    if (!info->stories.empty()) PlatformIntegration::Instance().IncreaseStatistic("Events", 1);
    // Null both for an event without furniture to unlock and when no further level is left;
    // community points take its place then.
    ProgressionDataLevel* level = info->unlockableFurniture ? info->unlockableFurniture->TryGetNextLevel() : nullptr;
    if (!level) return Game().shopManager->AddCommunityPoints(Game().shopManager->communityPointsForEvent);
    level->Unlock();
    Game().uiManager->ShowEventReward(*level);
}

// Saving

void GameEventInstance::Describe(Members& members) {
    members("info", info);
    members("unlocked", unlocked);
    members("counter", counter);
    members("isNew", isNew);
    members("hash", hash);
    members("serializedDeco", serializedDeco);
    // Placements whose furniture is missing or is no event decoration drop out here, before
    // StartEvent could spawn them.
    std::erase_if(serializedDeco, [](const EventDecorationDefinition& placement) {
        return !placement.furniture || placement.furniture->furnitureType != FurnitureType::EventDecoration;
    });
}

void SerializedEventContainer::Describe(Members& members) {
    members("calendar", calendar);
    members("data", data);
}

} // namespace gleanwick
