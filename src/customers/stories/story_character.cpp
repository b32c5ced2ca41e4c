/*
 * Brings story characters into the shop as customers and reads their data files. Each character
 * has one customer record, shared with the customer manager and reused from visit to visit. Every
 * way of spawning prepares that record first, fills in the purpose of the visit and then asks the
 * manager to add it to the world. The record's state tells whether the character counts as
 * present.
 */
#include "customers/stories/story_character.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/events/game_event.h"
#include "customers/looks/npc_visual_layer.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "engine/audio/audio.h"
#include "engine/io/members.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"

namespace gleanwick {

const std::vector<StoryCharacter*>& StoryCharacter::GetAllCharacters() {
    return Game().gameDataContainer->characters.All();
}

StoryCharacter* StoryCharacter::Parse(std::string_view name) {
    return Game().gameDataContainer->characters.Find(name);
}

// Dropping the record makes InitCustomer look it up or create it again the next time the character
// is needed.
void StoryCharacter::QuitGame() {
    Log::Info("Cleanup Characters");
    for (StoryCharacter* character : GetAllCharacters()) {
        for (CustomerStory* story : character->stories) {
            story->QuitGame();
        }
        character->customer = nullptr;
    }
}

std::string StoryCharacter::PhotoCaption() const {
    const std::string own = BrinLoca::Translate(LocaID());
    // With a connected character both names are shown, as in "Anna & Ben".
    return connectedStory ? own + " & " + BrinLoca::Translate(connectedStory->LocaID()) : own;
}

// Tries the record already held, then the manager's, and creates one only if both are missing.
// Just the new one is registered, which keeps a single record per character. Looks and name are
// set again on each call.
void StoryCharacter::InitCustomer() {
    CustomerManager& manager = *Game().customerManager;
    if (!customer) customer = manager.TryGetHeroCustomer(this);
    if (!customer) {
        customer = Customer::CreateNewCustomer(std::nullopt);
        customer->storyCharacter = this;
        manager.RegisterHeroCustomer(customer);
    }
    customer->visuals = visualDefinition;
    customer->Name = name;
}

// Asks the manager and not the cached pointer, and creates nothing. A disabled record counts as
// absent.
bool StoryCharacter::IsSpawned() const {
    const std::shared_ptr<Customer> record = Game().customerManager->TryGetHeroCustomer(this);
    return record && record->state != CustomerState::Disabled;
}

Customer& StoryCharacter::PrepareToSpawn() {
    InitCustomer();
    // InitCustomer has just filled the visuals from visualDefinition; they are emptied again here,
    // so a record about to spawn carries none.
    customer->visuals.reset();
    return *customer;
}

void StoryCharacter::SpawnCustomer(ItemRenderer& item, StoryConversation& conversation) {
    ComeToBuy(&item, conversation);
}

void StoryCharacter::SpawnCustomer(StoryConversation& conversation) {
    ComeToBuy(nullptr, conversation);
}

void StoryCharacter::ComeToBuy(ItemRenderer* item, StoryConversation& conversation) {
    CustomerManager& manager = *Game().customerManager;
    Customer& record = PrepareToSpawn();
    // The item is reserved before it is known whether the customer gets in, so the failing path
    // below has to release it.
    if (item) item->ReserveItem(record);
    // A game id of 0 stands for a visit without a chosen item.
    record.AboutToBeSpawned(manager.CalculateCustomerWantedCount(record, true), item ? item->gameID : 0);
    record.conversation = &conversation;
    if (manager.AddCustomerToWorld(customer)) return;

    // It is too late in the day. Left as it is, the record would count as spawned for ever.
    if (item) item->ClearReserved(record);
    // Takes back what was set above: no wanted items, no next item and no conversation.
    record.AboutToBeSpawned(0, 0);
    record.conversation = nullptr;
    record.state = CustomerState::Disabled;
}

void StoryCharacter::SpawnCustomerTutorial(StoryConversation& conversation, bool clickRequired,
                                           bool leaveAfterConversation) {
    Customer& record = PrepareToSpawn();
    record.conversation = &conversation;
    // Only a record that is out of the shop or on its way out is prepared afresh. A customer who
    // is already there keeps its data and is just sent to the tutorial spot.
    if (record.state == CustomerState::Disabled || record.state == CustomerState::Despawning) {
        record.AboutToBeSpawned(0, 0);
    }
    record.state = CustomerState::WalkToTutorialSpot;
    CustomerRenderer& figure = *Game().customerManager->AddCustomerToWorld(customer);
    figure.leaveAfterConversation = leaveAfterConversation;
    // The meaning is reversed: if no click is required, the figure clicks by itself once it has
    // stopped.
    figure.autoClickWhenStopped = !clickRequired;
}

void StoryCharacter::SpawnAndFindSpaceOnEventFloor() {
    Customer& record = PrepareToSpawn();
    // Has to be read before the next line overwrites the state. A customer who was already on the
    // way keeps its next item; for any other it becomes 0.
    const bool wasComing = record.state == CustomerState::Scheduled || record.state == CustomerState::Spawning;
    record.state = CustomerState::EventParticipant;
    record.AboutToBeSpawned(wasComing ? record.nextItem : 0);
    // The manager may return null, and then there is no figure to place on the event floor.
    if (CustomerRenderer* figure = Game().customerManager->AddCustomerToWorld(customer)) {
        figure->SpawnAtCellOnEventFloor();
    }
}

void OverrideEventParticipation::Describe(Members& members) {
    members("gameEvent", gameEvent, Required);
    members("overrideAppearAfter", overrideAppearAfter);
    members("overrideHideAfter", overrideHideAfter);
}

void StoryCharacter::Describe(Members& members) {
    members("name", displayName, Required);
    members("description", description);
    members("pronouns", pronouns);
    members.Check(BrinLoca::HasKey(pronouns), "pronouns", "is no term");
    members("likes", likes);

    members("isRealPerson", isRealPerson);
    members("visuals", visuals);
    members("visualDefinition", visualDefinition);
    // Derived from visuals and not read from the file, so it must follow them and precede the
    // check that uses it.
    mainCharacter = !visuals.IsEmpty();
    // For a real person the two flags must differ: visuals alone or visualDefinition alone passes,
    // both or neither fails. Others are not held to this.
    members.Check(!isRealPerson || mainCharacter != visualDefinition.has_value(), "visuals",
                  "exactly one of visuals and visualDefinition is needed");

    members("uiSprite", uiSprite);
    // Only the player may go without a sprite.
    members.Check(uiSprite || IsPlayer(), "uiSprite", "is missing");
    members("boxSprite", boxSprite);
    members("photoSprite", photoSprite);
    members("unlockPhotoAfter", unlockPhotoAfter);
    // Either both are given or neither, as a photo needs its moment of unlocking and the other way
    // round.
    members.Check(static_cast<bool>(photoSprite) == unlockPhotoAfter.IsValid(), "unlockPhotoAfter",
                  "and photoSprite go together");
    members("connectedStory", connectedStory);

    members("voiceSfx", voiceSfx);
    // If a sound named after the voice with "_idle" exists, it becomes the default. This sits
    // between the two members because it needs voiceSfx and must leave voiceIdleSfx in the file
    // the last word.
    if (const SoundEvent idle = voiceSfx.Name() + "_idle"; Audio::HasEvent(idle)) voiceIdleSfx = idle;
    members("voiceIdleSfx", voiceIdleSfx);
    members("overrideEventParticipations", overrideEventParticipations);
}

} // namespace gleanwick
