/*
 * Picks the next piece of furniture for a customer to look at and decides when to move to a
 * neighbouring room. TryChooseNextFurniture sets up a starting room if needed, then Browse
 * alternates between choosing a piece in the current room and entering an adjacent one. Progress
 * is kept in the customer's record, where RecordFurnitureViewed counts what has been seen. The two
 * candidate lists are only scratch space: each test of a room refills candidateFurnitures, so its
 * contents do not outlast the next test.
 */
#include "customers/navigation/customer_furniture_browsing_planner.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/events/game_event_manager.h"
#include "engine/base/random.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_manager.h"
#include "items/placement/item_renderer.h"

namespace gleanwick {
namespace {

Furniture* PieceWithWantedItem(const CustomerRenderer& figure) {
    const ItemRenderer* item = figure.WantedItem();
    return item && item->parentGrid ? item->parentGrid->parent.Get() : nullptr;
}

} // namespace

auto CustomerFurnitureBrowsingPlanner::TryChooseNextFurniture(const CustomerRenderer& figure) -> Choice {
    EnsureBrowsingInitialized(figure);
    const Customer& customer = *figure.customer;
    // A customer who still wants items goes on looking past the limit.
    if (customer.furnitureBrowsing.viewedFurnitureCount >= settings.maxViewedFurnitureCount &&
        customer.wantedItems == 0) {
        return {nullptr, "Max viewed furniture count reached."};
    }
    // Still unset when no unlocked room had anything to browse; the next call then searches the
    // rooms again.
    if (!customer.furnitureBrowsing.initialized) return {nullptr, "No valid starting room was found."};
    const GameEventManager& events = *Game().gameEventManager;
    // Rolled once per choice, so the wish for event items holds for all rooms tried in it, unless
    // Browse drops it.
    return Browse(figure, events.HasEventToday() && Random::Value() < events.chanceOfCustomerPickingAnEventTag);
}

auto CustomerFurnitureBrowsingPlanner::Browse(const CustomerRenderer& figure, bool useEvent) -> Choice {
    const CustomerFurnitureBrowsingState& browsing = figure.customer->furnitureBrowsing;
    // This ends: a room is entered only when it has something to see, and is not left before that has been seen.
    while (true) {
        if (Furniture* furniture = TryChooseFurnitureForRoom(figure, browsing.currentRoomIndex, useEvent)) {
            // The order of the conditions matters: TryChooseAdjacentRoom changes the current room
            // when it succeeds, so it must come last. With a minimum of 3 and a chance of 0.25, a
            // customer who has seen 3 pieces here moves on at a roll of 0.2 if a neighbouring room
            // qualifies; the piece just found is then dropped and the loop chooses in the new
            // room.
            const bool movesOn =
                browsing.viewedFurnitureCountInCurrentRoom >= settings.minimumFurnitureToVisitInARoom &&
                Random::Value() < settings.chanceToMoveToAdjacentRoom && TryChooseAdjacentRoom(figure, useEvent);
            if (!movesOn) return {furniture, {}};
        } else if (!TryChooseAdjacentRoom(figure, useEvent)) {
            if (!useEvent) return {nullptr, "No browsable furniture was found in the current room or adjacent rooms."};
            // No event item within reach, so the same room is searched again for ordinary pieces.
            // A second miss ends the browsing.
            useEvent = false;
        }
    }
}

// The list holds a piece once, but both counters rise with every view: seeing piece 7 twice adds
// one entry and two views.
void CustomerFurnitureBrowsingPlanner::RecordFurnitureViewed(Customer& customer, uint32_t furnitureID) {
    if (std::ranges::count(customer.visitedFurniture, furnitureID) == 0) {
        customer.visitedFurniture.push_back(furnitureID);
    }
    CustomerFurnitureBrowsingState& browsing = customer.furnitureBrowsing;
    browsing.viewedFurnitureCountInCurrentRoom = SaturatingAdd(browsing.viewedFurnitureCountInCurrentRoom, 1);
    browsing.viewedFurnitureCount = SaturatingAdd(browsing.viewedFurnitureCount, 1);
}

// Runs the full choice, so it uses up random draws and overwrites candidateFurnitures. The answer
// does not depend on the roll for discounted pieces, since a miss there falls back to all pieces.
bool CustomerFurnitureBrowsingPlanner::HasBrowsableFurnitureInRoom(const CustomerRenderer& figure, bool useEvent,
                                                                   int roomIndex) {
    return TryChooseFurnitureForRoom(figure, roomIndex, useEvent) != nullptr;
}

void CustomerFurnitureBrowsingPlanner::EnsureBrowsingInitialized(const CustomerRenderer& figure) {
    CustomerFurnitureBrowsingState& browsing = figure.customer->furnitureBrowsing;
    if (browsing.initialized) return;

    candidateRooms.clear();
    for (const Handle<Room>& room : Room::GetRooms()) {
        if (room->unlocked && HasBrowsableFurnitureInRoom(figure, false, room->roomIndex)) {
            candidateRooms.push_back(room->roomIndex);
        }
    }
    if (candidateRooms.empty()) return;

    const Furniture* wanted = PieceWithWantedItem(figure);
    // The room of the wanted item is preferred if it exists, even when it is not among the
    // candidates. The previous room of -1 means that there is none to avoid yet.
    const bool knowsTheWay = wanted && Room::TryGetRoomByIndex(wanted->GetRoomIndex());
    browsing.SetCurrentRoom(knowsTheWay ? wanted->GetRoomIndex() : Random::Pick(candidateRooms), -1);
}

bool CustomerFurnitureBrowsingPlanner::TryChooseAdjacentRoom(const CustomerRenderer& figure, bool useEvent) {
    CustomerFurnitureBrowsingState& browsing = figure.customer->furnitureBrowsing;
    if (!Room::TryGetRoomByIndex(browsing.currentRoomIndex)) return false;

    candidateRooms.clear();
    Game().roomManager->GetAdjacentUnlockedRoomIndices(browsing.currentRoomIndex, candidateRooms);
    std::erase_if(candidateRooms, [&](int room) { return !HasBrowsableFurnitureInRoom(figure, useEvent, room); });
    // Going straight back is ruled out only while there is another choice. Coming from room 1, the
    // candidates 1 and 3 leave 3, but 1 alone stays, so a dead end can be left again.
    if (settings.avoidImmediateAdjacentRoomBacktracking && candidateRooms.size() > 1) {
        std::erase(candidateRooms, browsing.previousRoomIndex);
    }
    if (candidateRooms.empty()) return false;
    browsing.SetCurrentRoom(Random::Pick(candidateRooms), browsing.currentRoomIndex);
    return true;
}

Furniture* CustomerFurnitureBrowsingPlanner::TryChooseFurnitureForRoom(const CustomerRenderer& figure, int roomIndex,
                                                                       bool useEvent) {
    const auto addPlacedPieces = [&](bool onlyDiscounted) {
        for (const Handle<Furniture>& furniture : Game().furnitureManager->instancedFurniture) {
            if (furniture && (!onlyDiscounted || furniture->IsDiscounted())) {
                TryAddFurnitureCandidate(figure, *furniture, {roomIndex, useEvent, true});
            }
        }
    };

    candidateFurnitures.clear();
    // The piece with the wanted item is taken alone if it qualifies, before discounts or chance
    // come in. It is spared the event and stock conditions, but must still be in this room and
    // within reach.
    if (Furniture* wanted = PieceWithWantedItem(figure)) {
        TryAddFurnitureCandidate(figure, *wanted, {roomIndex, false, false});
    }
    if (candidateFurnitures.empty() && Random::Value() < Game().shopManager->discountedFurnitureLikeliness) {
        addPlacedPieces(true);
    }
    // Also reached when the search for discounted pieces found none, so a failed roll or an empty
    // sale does not leave the room without a choice.
    if (candidateFurnitures.empty()) addPlacedPieces(false);
    return candidateFurnitures.empty() ? nullptr : Random::Pick(candidateFurnitures);
}

void CustomerFurnitureBrowsingPlanner::TryAddFurnitureCandidate(const CustomerRenderer& figure, Furniture& furniture,
                                                                Wish wish) {
    const bool wasViewed = std::ranges::count(figure.customer->visitedFurniture, furniture.gameID) > 0;
    if (furniture.GetRoomIndex() != wish.roomIndex || (wasViewed && settings.avoidRevisitingViewedFurniture)) return;
    if (wish.requireAnyItem && !furniture.CanCustomerBuyAnyItem()) return;
    if (wish.useEvent && !furniture.HasAnyEventItem()) return;
    // Asked last, after the simpler conditions have ruled pieces out. A piece without an available
    // customer point for this figure is passed over for now and may qualify on a later call.
    if (furniture.IsAccessible() && furniture.TryGetNearestAvailableCustomerPoint(&figure)) {
        candidateFurnitures.push_back(&furniture);
    }
}

} // namespace gleanwick
