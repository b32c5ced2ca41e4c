#pragma once

#include "customers/looks/npc_visual_definition.h"
#include "engine/base/math.h"
#include "platform/twitch/twitch_user.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

class Item;
class Members;
class StoryCharacter;
class StoryConversation;

/// Where a customer is in its visit. Saved as its number.
enum class CustomerState : int32_t {
    Disabled,  ///< Not in the shop; may be scheduled.
    Scheduled, ///< Has a time slot today and waits, hidden, at the exit.
    Spawning,
    LookForFurniture,
    WalkingToFurniture,
    SearchForItem,
    PickingUpItem, ///< Never entered; a record that holds it goes on as `LookForFurniture`.
    WalkingToShopCounter,
    Buying,
    IsDone,
    WalkingToExit,
    Despawning,
    HeroWaitToTalk,
    WalkToHeroPosition,
    EventParticipant,
    WalkToTutorialSpot,
    TutorialConversation,
    TutorialIdle,
};

/// What a customer remembers of its way through the rooms.
struct CustomerFurnitureBrowsingState {
    bool initialized = false;
    int currentRoomIndex = -1;
    int previousRoomIndex = -1;
    int viewedFurnitureCountInCurrentRoom = 0;
    int viewedFurnitureCount = 0;

    void Reset() { *this = {}; }
    void SetCurrentRoom(int room, int previousRoom);
    void Describe(Members& members);
};

/// An item that a customer has taken and not yet paid for.
struct ItemInHand {
    Item* item = nullptr;
    bool discounted = false;

    void Describe(Members& members);
};

/// The saved record of one customer. It is shared by the customer manager, the save game, the figure on the floor
/// and, for a regular, its story character.
class Customer {
public:
    /// A new record with a random name and a new object id.
    static std::shared_ptr<Customer> CreateNewCustomer(std::optional<NpcVisualDefinition> visualDefinition);

    void AboutToBeSpawned(uint32_t specialItemWanted) { AboutToBeSpawned(1, specialItemWanted); }
    void AboutToBeSpawned(int itemsWanted, uint32_t specialItemWanted);
    void ResetFurnitureBrowsing();
    void SetAsTwitchUser(TwitchUser user) { twitchUser = std::move(user); }

    /// Whether the customer takes up room on the floor: it has entered and is not vanishing.
    bool IsOnTheFloor() const;
    /// The counter with something in hand, the exit otherwise.
    CustomerState StateAfterBrowsing() const;

    void Describe(Members& members);

    std::string Name;
    uint32_t gameID = 0;
    bool customerWillComeBack = false;
    int delayedUnil = 0;                        ///< The first day on which a returning customer may come again.
    float scheduledSpawn = 0;                   ///< The fraction of today's opening time at which the customer enters.
    std::optional<NpcVisualDefinition> visuals; ///< None for a story character, which brings its own.
    CustomerState state = CustomerState::Disabled;
    Vec2i cell;
    Vec2i nextCell;
    Vec2i target;
    uint32_t queuedFurniture = 0; ///< The piece being visited.
    uint32_t nextItem = 0;        ///< The placed item wanted next.
    int wantedItems = 0;
    std::vector<ItemInHand> itemsInHand;
    bool handIsPaidFor = false; ///< The shop has the money for `itemsInHand`, so a save must not hold them again.
    std::vector<uint32_t> visitedFurniture;
    CustomerFurnitureBrowsingState furnitureBrowsing;
    StoryCharacter* storyCharacter = nullptr;
    StoryConversation* conversation = nullptr;
    bool wasPaid = false; ///< The player has served the customer at the counter.
    std::optional<TwitchUser> twitchUser;
    std::string voice;
};

} // namespace gleanwick
