/*
 * Fills, resets and describes the record of one customer. A single `Describe` serves loading and
 * saving alike: it names the same fields in both directions, and the repairs at its end run only
 * on reading. `AboutToBeSpawned` readies a record for a new visit, and the state then decides what
 * the queries answer.
 */
#include "customers/scheduling/customer.h"

#include "core/lifecycle/game_manager.h"
#include "customers/stories/story_character.h"
#include "engine/io/members.h"
#include "engine/text/outside_text.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"
#include "localisation/terms/brin_loca.h"

namespace gleanwick {
namespace {

// Leaves the unset index -1 out of the save, while room 0 is written. On reading the member is
// asked for regardless, since a fresh state holds -1 and would otherwise never be filled.
void DescribeRoomIndex(Members& members, std::string_view name, int& roomIndex) {
    if (members.IsReading() || roomIndex != -1) members(name, roomIndex);
}

} // namespace

// Only the count for the room starts again; `viewedFurnitureCount` runs on over the whole visit.
void CustomerFurnitureBrowsingState::SetCurrentRoom(int room, int previousRoom) {
    initialized = true;
    currentRoomIndex = room;
    previousRoomIndex = previousRoom;
    viewedFurnitureCountInCurrentRoom = 0;
}

void CustomerFurnitureBrowsingState::Describe(Members& members) {
    members("initialized", initialized, OmitDefault);
    DescribeRoomIndex(members, "room", currentRoomIndex);
    DescribeRoomIndex(members, "previousRoom", previousRoomIndex);
    members("roomViewedCount", viewedFurnitureCountInCurrentRoom, OmitDefault);
    members("viewedCount", viewedFurnitureCount, OmitDefault);
}

void ItemInHand::Describe(Members& members) {
    members("item", item);
    members("discounted", discounted, OmitDefault);
}

std::shared_ptr<Customer> Customer::CreateNewCustomer(std::optional<NpcVisualDefinition> visualDefinition) {
    auto customer = std::make_shared<Customer>();
    customer->Name = BrinLoca::CurrentLanguageInfo().nameGenerator.GetRandomName();
    customer->visuals = std::move(visualDefinition);
    customer->gameID = Game().selectionManager->GetGameID();
    return customer;
}

// Only a record at rest starts a fresh visit. In another state it keeps its browsing memory, but
// the wishes are replaced either way.
void Customer::AboutToBeSpawned(int itemsWanted, uint32_t specialItemWanted) {
    if (state == CustomerState::Disabled || state == CustomerState::Despawning) {
        state = CustomerState::Spawning;
        ResetFurnitureBrowsing();
    }
    nextItem = specialItemWanted;
    wantedItems = itemsWanted;
}

void Customer::ResetFurnitureBrowsing() {
    queuedFurniture = 0;
    visitedFurniture.clear();
    furnitureBrowsing.Reset();
}

bool Customer::IsOnTheFloor() const {
    return state != CustomerState::Disabled && state != CustomerState::Scheduled && state != CustomerState::Despawning;
}

CustomerState Customer::StateAfterBrowsing() const {
    return itemsInHand.empty() ? CustomerState::WalkingToExit : CustomerState::WalkingToShopCounter;
}

void Customer::Describe(Members& members) {
    members("name", Name, OmitDefault);
    members("id", gameID, OmitDefault);
    members("comeBack", customerWillComeBack, OmitDefault);
    members("delay", delayedUnil, OmitDefault);
    members("spawn", scheduledSpawn, OmitDefault);
    members("look", visuals, OmitDefault);
    members("state", state, OmitDefault);
    members("cell", cell, OmitDefault);
    members("next", nextCell, OmitDefault);
    members("target", target);
    members("queue", queuedFurniture, OmitDefault);
    members("nextI", nextItem, OmitDefault);
    // The flag itself is not saved, so a new record, where it is false, looks for a hand when it
    // is read.
    if (!handIsPaidFor) members("hand", itemsInHand, OmitDefault);
    members("browse", furnitureBrowsing);
    members("hero", storyCharacter, OmitDefault);
    members("story", conversation, OmitDefault);
    members("paid", wasPaid, OmitDefault);
    members("twitch", twitchUser, OmitDefault);
    members("voice", voice, OmitDefault);
    if (members.IsWriting()) return;

    Name = OutsideText::Name(Name);
    // The state is stored as a number, so a save can hold one that names no state; such a customer
    // heads for the exit.
    if (!IsDefined(state)) state = CustomerState::WalkingToExit;
    // An entry without an item would make `StateAfterBrowsing` send the customer to the counter
    // with nothing to buy.
    std::erase_if(itemsInHand, [](const ItemInHand& held) { return !held.item; });
}

} // namespace gleanwick
