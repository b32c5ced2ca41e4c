// The middle of a visit: choosing a piece, walking to it, looking it over and taking an item.
// Furniture and items can vanish during any wait, so only ids and handles are held across one.

#include "core/lifecycle/game_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/navigation/customer_furniture_browsing_planner.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/math_format.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {
namespace {

const SoundEvent takeItemSFX = "customer/take_item";

} // namespace

// Looked up by ID each time, because the item can disappear between two calls. An ID of 0 means
// that nothing is wanted.
ItemRenderer* CustomerRenderer::WantedItem() const {
    return customer->nextItem == 0 ? nullptr : Game().selectionManager->TryGetItemRenderer(customer->nextItem);
}

// Frees the item for others but leaves its ID in the record. CanTake therefore also asks for the
// reservation, not just the ID.
void CustomerRenderer::ReleaseWantedItem() {
    if (ItemRenderer* item = WantedItem()) item->ClearReserved(*customer);
}

// Picks the next piece and perhaps an item on it, then leaves the walk to the next dispatch. When
// the planner offers no piece, browsing ends.
void CustomerRenderer::LookForFurniture() {
    CustomerManager& manager = *Game().customerManager;
    customer->queuedFurniture = 0;
    const auto [furniture, reason] = manager.FurnitureBrowsingPlanner().TryChooseNextFurniture(*this);
    if (!furniture) {
        Log(reason);
        return FinishBrowsing();
    }

    // An item reserved earlier but not yet taken is kept, so a customer never chases a second one.
    // Someone who wants nothing more only looks.
    if (customer->nextItem == 0 && customer->wantedItems > 0) {
        ItemRenderer* item = furniture->TryGetRandomAvailableItem();
        // With a chance of 0.3, a roll of 0.2 means just looking and 0.5 goes on to reserve. The
        // reservation comes last, so a mere looker blocks nothing, and if it is refused the piece
        // is still visited.
        if (item && Random::Value() > manager.settings.chanceOfCustomerJustLookingAtFurniture &&
            item->ReserveItem(*customer)) {
            customer->nextItem = item->gameID;
        }
    }
    customer->queuedFurniture = furniture->gameID;
    Log(fmt::format("Found furniture ID: {} in room {}.", furniture->gameID,
                    customer->furnitureBrowsing.currentRoomIndex));
    customer->state = CustomerState::WalkingToFurniture;
}

// Returns to choosing, so the next dispatch tries again. An item already reserved stays reserved.
void CustomerRenderer::GiveUpFurniture(std::string_view reason) {
    Log(reason);
    customer->queuedFurniture = 0;
    customer->state = CustomerState::LookForFurniture;
}

Furniture* CustomerRenderer::VisitedFurnitureOrGiveUp(std::string_view noFurnitureMessage) {
    if (customer->queuedFurniture == 0) {
        GiveUpFurniture(noFurnitureMessage);
        return nullptr;
    }
    Furniture* furniture = Game().furnitureManager->GetFurnitureFromInstanceID(customer->queuedFurniture);
    if (!furniture) GiveUpFurniture("Furniture is null.");
    return furniture;
}

// Keeps the preferred cell while it is still usable and otherwise takes the nearest free point of
// the same piece.
std::optional<Vec2i> CustomerRenderer::TryResolveQueuedFurnitureTargetCell(Vec2i preferredTargetCell) const {
    if (customer->state != CustomerState::WalkingToFurniture || customer->queuedFurniture == 0) return std::nullopt;
    Furniture* furniture = Game().furnitureManager->GetFurnitureFromInstanceID(customer->queuedFurniture);
    if (!furniture) return std::nullopt;
    if (furniture->CanUseCustomerPoint(this, preferredTargetCell)) return preferredTargetCell;
    return furniture->TryGetNearestAvailableCustomerPoint(this);
}

Routine CustomerRenderer::WalkToNextFurniture() {
    const Handle<Furniture> furniture = VisitedFurnitureOrGiveUp("Furniture ID is 0.");
    if (!furniture) co_return;
    const std::optional<Vec2i> point = furniture->TryGetNearestAvailableCustomerPoint(this);
    if (!point) {
        GiveUpFurniture(furniture->IsAccessible() ? "Furniture has no currently available customer point."
                                                  : "Furniture has no accessible customer point.");
        co_return;
    }

    co_await WalkToCell(*point);
    // The state can change during the walk. The new state then rules, and nothing below may
    // overwrite it.
    if (customer->state != CustomerState::WalkingToFurniture) co_return;
    if (WalkFailed()) {
        Log(fmt::format("Aborted walking to furniture because movement ended with {}.", EnumName(lastMovementResult)));
        customer->queuedFurniture = 0;
        co_await RecoverAfterFailedMovement(CustomerState::LookForFurniture);
    } else if (customer->cell != customer->target) {
        // The walk counts as successful, yet it ended on another cell than the one asked for, so
        // the piece is not searched from there.
        GiveUpFurniture(fmt::format("Customer did not reach the requested furniture point. Reached {}, expected {}.",
                                    customer->cell, customer->target));
    } else {
        // The piece may have vanished during the walk, hence the second test. With sorting orders
        // of 12 for the piece and 15 for the customer the figure faces right; with equal orders it
        // faces left.
        if (furniture) customerAnimation->LookRight(furniture->SortingOrder() < GetSortingOrder());
        customer->state = CustomerState::SearchForItem;
    }
}

Routine CustomerRenderer::SearchForItem() {
    customerAnimation->PlayLookAnimation();
    const Handle<Furniture> furniture = VisitedFurnitureOrGiveUp("Furniture broken! is 0.");
    if (!furniture) co_return;
    co_await WaitForGameSeconds(settings.searchTime);

    // Item and piece are checked only after the wait, since either may have been moved, sold or
    // removed meanwhile.
    if (ItemRenderer* item = WantedItem(); item && furniture && CanTake(*item, *furniture)) {
        Take(*item, *furniture);
        co_await WaitForGameSeconds(settings.itemPickTime);
    }
    // Counts as viewed whether or not anything was taken, and needs the ID before the next line
    // clears it.
    CustomerFurnitureBrowsingPlanner::RecordFurnitureViewed(*customer, customer->queuedFurniture);
    customer->queuedFurniture = 0;
    customer->state = CustomerState::LookForFurniture;
    customerAnimation->PlayWalking(false);
}

// The item must still lie on this very piece, be for sale and be reserved by this customer. The
// grid is tested first because a missing one cannot be followed to its piece.
bool CustomerRenderer::CanTake(const ItemRenderer& item, const Furniture& furniture) const {
    return item.parentGrid && item.parentGrid->parent == &furniture && item.CanBeBought(true) &&
           item.IsReservedBy(*customer);
}

// Relies on CanTake having just held, as it follows the item's grid without a test.
void CustomerRenderer::Take(ItemRenderer& item, const Furniture& furniture) {
    customer->nextItem = 0;
    // The discount is fixed at this moment; the till later uses this stored flag, not the item's
    // state by then.
    customer->itemsInHand.push_back({item.item, item.IsDiscounted()});
    if (customer->wantedItems > 0) --customer->wantedItems;

    // Read before Pickup, while the item still belongs to the grid it lay on.
    const auto ground = static_cast<int>(item.parentGrid->audioGroundType);
    item.ClearReserved(*customer);
    item.Pickup(*pickupItemTarget);
    AudioExtensions::PlayAt(item.item->OnPickupSfx, Object(), Game().audioManager->itemPickupDefault, "GroundType",
                            ground);
    AudioExtensions::PlayAt(takeItemSFX, Object());
    customerAnimation->PlayBuyAnimation();
    Log("Found item: " + item.item->name + " at furniture " + furniture.Object().name);
}

} // namespace gleanwick
