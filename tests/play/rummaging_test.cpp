/*
 * Plays the shop with seeded random clicks and key presses and checks after each action that no
 * item or piece of furniture was lost or doubled. Rummage sets up the shop and takes a first
 * census as the expected one; Act then picks an action, and Buy and Recycle, which bring goods in
 * or destroy them, adjust the expected census themselves. Check compares it with a fresh count and
 * also works out chains, blocked slots and room cells from the furniture alone, to hold them
 * against what the game keeps. At intervals the shop is also saved, reloaded and compared with
 * itself.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "ui/hud/bin.h"
#include "ui/screens/inventory/inventory_box_slot_button.h"
#include "ui/screens/inventory/item_inventory_ui.h"
#include "ui/ui_manager.h"

#include <map>
#include <set>

namespace gleanwick {
namespace {

/// How many there are of each item and each type of furniture, wherever they are.
using Census = std::map<std::string, int>;

// Builds a new list on each call from both of the manager's lists. The pointers are good only
// until a piece is destroyed, so callers use the result at once rather than keep it across an
// action.
std::vector<Furniture*> Pieces() {
    std::vector<Furniture*> pieces;
    for (const auto* list : {&Game().furnitureManager->instancedFurniture, &Game().furnitureManager->groundFurniture}) {
        for (const Handle<Furniture>& piece : *list) {
            pieces.push_back(&*piece);
        }
    }
    return pieces;
}

std::vector<ItemRenderer*> PlacedItems() {
    std::vector<ItemRenderer*> renderers;
    for (const Furniture* piece : Pieces()) {
        piece->AddAllRenderers(renderers);
    }
    return renderers;
}

Census TakeCensus() {
    Census census;
    for (const Item* item : Item::GetAllItems()) {
        EXPECT_GE(item->data.inventory, 0);
        // Stock is assigned, not added, so both stock loops have to run before the counting below.
        // They also give every item and furniture type an entry, even at zero, so Check notices
        // one that has vanished altogether.
        census[item->ID] = item->data.inventory;
    }
    for (const FurnitureID* type : FurnitureID::GetAll()) {
        EXPECT_GE(type->data.inventoryAmount, 0);
        census[type->name] = type->data.inventoryAmount;
    }
    for (const Furniture* piece : Pieces()) {
        // An item box is a piece of furniture as well, but what counts is its contents, which are
        // added from the box manager below.
        if (piece->furnitureType != FurnitureType::ItemBox) ++census[piece->ID->name];
    }
    for (const auto& box : Game().boxManager->itemBoxes) {
        // A box that is only on offer does not belong to the shop yet. Its items enter the census
        // at the purchase, when Buy adds them to the expected numbers.
        if (!box->wasBought) continue;
        // A bought box has a renderer exactly as long as something is left in it.
        EXPECT_EQ(box->items.empty(), !box->renderer);
        for (const Item* item : box->items) {
            ++census[item->ID];
        }
    }
    for (const auto& storage : Game().itemInventory->itemBoxes) {
        for (const auto& [slot, item] : storage->items) {
            ++census[item->ID];
        }
    }
    for (const ItemRenderer* renderer : PlacedItems()) {
        ++census[renderer->item->ID];
    }
    // An item in hand lies on no grid, so PlacedItems misses it and it has to be added here.
    if (const ItemRenderer* held = ItemRenderer::GetDraggedItem()) ++census[held->item->ID];
    return census;
}

/// The plain way: item by item, from the furniture alone.
int LongestChainFromScratch(const ItemTag* tag) {
    std::vector<ItemRenderer*> rest = PlacedItems();
    // Items on a piece that is being dragged take no part in chains until it is set down.
    std::erase_if(rest,
                  [tag](const auto* one) { return !one->item->HasTag(tag) || one->parentGrid->parent->isDragging; });
    std::size_t longest = 0;
    while (!rest.empty()) {
        // Grows a chain from one item until nothing more joins it. The size is read again on each
        // round, so items added on the way are searched from as well. With links 1-2 and 2-3 only,
        // starting at 3 brings in 2, and 2 then brings in 1, which makes a chain of three.
        std::vector chain{rest.back()};
        rest.pop_back();
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const Furniture& piece = *chain[i]->parentGrid->parent;
            std::erase_if(rest, [&](ItemRenderer* other) {
                const Furniture& theirs = *other->parentGrid->parent;
                // It is enough that one of the two pieces lists the other. The call to
                // emplace_back yields a non-null pointer, which counts as true, so the item moves
                // into the chain and leaves the rest in one go and can never be in two chains.
                return (piece.Lists(theirs) || theirs.Lists(piece)) && chain.emplace_back(other);
            });
        }
        longest = std::max(longest, chain.size());
    }
    return static_cast<int>(longest);
}

void ExpectSlotsMatchItems(const FurniturePlacementGrid& grid) {
    // A multiset, so that two items on the same slot count as two instead of merging into one.
    std::multiset<Vec2i> covered;
    for (const auto& renderer : grid.itemRenderers) {
        for (const Vec2i offset : renderer->item->GetCells(renderer->IsFlipped(), renderer->isRotated)) {
            covered.insert(renderer->cell + offset);
        }
    }
    for (int x = 0; x < grid.width; ++x) {
        for (int y = 0; y < grid.height; ++y) {
            // Erasing by value removes all copies and returns how many there were, so an overlap
            // gives 2 and fails even on a blocked slot. What remains afterwards lies outside the
            // grid: in a grid of width 3, an item at {2, 0} that is two slots wide leaves {3, 0}
            // behind.
            EXPECT_EQ(covered.erase({x, y}), grid.IsCellBlocked({x, y}) ? 1 : 0);
        }
    }
    EXPECT_TRUE(covered.empty()) << "An item overhangs its grid";
}

void ExpectCellsMatchPieces() {
    std::multiset<Vec2i> blocked;
    std::multiset<Vec2i> carpeted;
    for (const Furniture* piece : Pieces()) {
        // The far corner, maxCell, is exclusive. A dragged piece occupies no cells, so the loop
        // ends before it begins.
        for (int x = piece->cell.x; x < piece->maxCell.x && !piece->isDragging; ++x) {
            for (int y = piece->cell.y; y < piece->maxCell.y; ++y) {
                (piece->furnitureType == FurnitureType::Carpet ? carpeted : blocked).insert({x, y});
            }
        }
    }
    for (int x = 8; x < 23; ++x) {
        for (int y = 10; y < 25; ++y) {
            const RoomCellData& cell = Game().gridManager->GetCell(x, y);
            // Pieces other than carpets may not share a cell, so a count of 2 fails here whatever
            // the cell says. Carpets may lie on one another and are compared by number.
            EXPECT_EQ(blocked.count({x, y}), cell.isBlocked ? 1 : 0);
            EXPECT_EQ(carpeted.count({x, y}), cell.carpetsCounter);
            EXPECT_GE(cell.hiddenCounter, 0);
        }
    }
}

/// A restless player, who also tries what the state of the game forbids.
class Rummaging : public GameTest {
protected:
    void Rummage(std::uint64_t runSeed, int actions) {
        seed = runSeed;
        chance = RandomGenerator(runSeed);
        StartShop().Click("Inventory/Storage");
        for (FurnitureID* type : FurnitureID::GetAll()) {
            if (type->furnitureType <= FurnitureType::Carpet) type->data.inventoryAmount += 2;
        }
        // Something for every kind of item, so that furnishing does not depend on which pieces chance sets up.
        Goods::Stand("WoodenTable", {15, 15});
        Goods::Stand("PineShelf", {20, 24});
        Goods::Stand("ClothesRack", {10, 16}, true);
        Goods::Named("salesign").data.inventory = 3;
        Goods::Named("cakedome").data.inventory = 3;
        // Taken only after all the stocking above, which would otherwise look like goods from
        // nowhere.
        expected = TakeCensus();

        // Stops at the first failure, since every later action would only repeat it. The trace
        // names the seed and the action with which to find it again.
        for (int action = 1; action <= actions && !HasFailure(); ++action) {
            SCOPED_TRACE(testing::Message() << "seed " << runSeed << ", action " << action);
            Act();
            player.Step();
            Check();
            if (action % 500 == 0) ExpectSameAfterReload();
        }
        EXPECT_GT(mostPlaced, 10) << "The run must really furnish the shop";
    }

private:
    template <class List>
    auto Any(const List& list) {
        // The upper bound of Range is exclusive, so the index stays within the list. An empty list
        // gives null, which callers must expect unless they know that the list has entries.
        return list.empty() ? nullptr : list[static_cast<std::size_t>(chance.Range(0, static_cast<int>(list.size())))];
    }

    /// A stray click may open one, and the actions below would reach through it as no player can.
    void DismissPopup() {
        if (Player::Sees("MaxBoxesPopup")) player.Click("MaxBoxesPopup/Okay");
        const GameState state = Game().stateManager->gameState.CurrentState();
        if (state == GameState::Popup || state == GameState::DeletePopup) player.Press("Escape");
    }

    void Act() {
        DismissPopup();
        const bool holdsSomething = !Game().itemPlaceManager->CanStartPlacing();
        // With something in hand, 85 in 100 actions carry on with it; the others reach for
        // something else although the hands are full. The second draw is made only while something
        // is held.
        holdsSomething&& chance.Value() < 0.85f ? Carry() : Grab();
    }

    void Grab() {
        const int roll = chance.Range(0, 20);
        const auto box = Any(Game().boxManager->itemBoxes);
        Furniture* piece = Any(Pieces());
        ItemRenderer* item = Any(PlacedItems());
        const bool handsAreFree = Game().itemPlaceManager->CanStartPlacing();

        // The roll runs from 0 to 19. A branch whose target is missing lets the roll fall through
        // to the next that fits: a 4 with no box about, but with an item placed, clicks that item.
        if (roll < 9 && box) {
            box->renderer ? box->renderer->Click({}) : Buy(box);
        } else if (roll < 10 && box && box->renderer) {
            box->renderer->RightClick({});
        } else if (roll < 13 && item) {
            item->Click({});
        } else if (roll < 15 && piece) {
            piece->Click({});
        } else if (roll < 17) {
            FurnitureID* type = Any(FurnitureID::GetAll());
            if (type->data.inventoryAmount > 0 && Game().furnitureManager->StartPlaceInWorld(type)) {
                // The stock goes down only once placing has begun. A refused start leaves it
                // alone, or the census would be one short.
                --type->data.inventoryAmount;
            }
        } else if (roll < 18) {
            Item& decoration = Goods::Named(chance.Value() < 0.5f ? "salesign" : "cakedome");
            if (decoration.data.inventory > 0 && Game().itemPlaceManager->StartPlaceItem(decoration)) {
                --decoration.data.inventory;
            }
        } else if (roll < 19 || (!handsAreFree && !ItemRenderer::GetDraggedItem())) {
            ClickSlot();
        } else if (std::ranges::count(Game().boxManager->itemBoxes, false, &ItemBox::wasBought) < 3) {
            Game().boxManager->OnNextDay();
        }
    }

    void Carry() {
        const int roll = chance.Range(0, 20);
        if (roll < 12) {
            player.ClickAtWorld(Target());
        } else if (roll < 15) {
            player.MoveToWorld(Target()).Press("r");
        } else if (roll < 17) {
            player.Press("Escape");
        } else if (roll < 19) {
            PutAway();
        } else {
            Recycle();
        }
    }

    Vec2 Target() {
        std::vector<Furniture*> displays = Pieces();
        std::erase_if(displays, [](const Furniture* piece) { return piece->grids.empty(); });
        if (!ItemRenderer::GetDraggedItem() || displays.empty()) {
            return FurnitureManager::Cell2World({chance.Range(8, 23), chance.Range(11, 24)});
        }
        const Furniture& piece = *Any(displays);
        // Drawn on a line of its own because C++ leaves the order of function arguments open,
        // while the braces below are evaluated from left to right. Otherwise one seed could play
        // differently with another compiler.
        const int grid = chance.Range(0, static_cast<int>(piece.grids.size()));
        return Goods::SlotOf(piece, {chance.Range(0, 4), chance.Range(0, 2)}, static_cast<std::size_t>(grid));
    }

    void Buy(const std::shared_ptr<ItemBox>& box) {
        // At no cost, so that the price cannot stand in the way. A purchase may still be refused,
        // and then the expected census stays as it was.
        box->price = 0;
        if (!Game().boxManager->BuyBox(box)) return;
        for (const Item* item : box->items) {
            ++expected[item->ID];
        }
    }

    void ClickSlot() { Any(Game().uiManager->inventoryUI->GetAllInChildren<InventoryBoxSlotButton>(true))->Click(); }

    void PutAway() {
        Furniture* piece = Furniture::draggedFurniture->Get();
        // Without a dragged piece it is an item that is being carried, and a click on a slot is
        // the way to store that.
        if (!piece) return ClickSlot();
        if (piece->furnitureType == FurnitureType::ItemBox) return;
        piece->CancelPlacement(false, false, true);
        // The popup appears only in some cases. When it does, either answer is tried, with even
        // chances.
        if (!Game().stateManager->gameState.ContainsState(GameState::DeletePopup)) return;
        FurnitureManager& manager = *Game().furnitureManager;
        chance.Value() < 0.5f ? manager.YesButtonCantStorePopup() : manager.NoButtonCantStorePopup();
    }

    void Recycle() {
        Bin& bin = *Game().uiManager->binUI;
        if (const ItemRenderer* held = ItemRenderer::GetDraggedItem()) {
            // Read before the deletion, after which the held item can no longer be asked for its
            // ID.
            --expected[held->item->ID];
            bin.DeleteItem();
            return bin.Yes();
        }
        const Handle<Furniture> piece = Furniture::draggedFurniture;
        // The name is copied because the piece may be gone by the end, when it is needed. The
        // handle tells whether it is, as it turns null with the piece.
        const std::string name = piece->ID->name;
        bin.DeleteFurniture();
        if (Player::Sees("PackAndRecyclePopup")) bin.YesAndStoreItems();
        // Not an else: the answer to the first popup may lead to this one. The piece's items have
        // to be counted before the answer, which destroys them.
        if (Player::Sees("RecyclePopup")) {
            // Decoration items perish with the piece.
            for (const Item* item : piece->GetAllItems()) {
                --expected[item->ID];
            }
            bin.Yes();
        }
        // Recycling may come to nothing, and a piece that still exists must stay in the census.
        if (!piece) --expected[name];
    }

    void Check() {
        for (const auto& [name, count] : TakeCensus()) {
            EXPECT_EQ(count, expected[name]) << name;
        }
        for (ItemTag* tag : ItemTag::GetAll()) {
            EXPECT_EQ(Game().shopScoreManager->GetLongestChainLength(tag), LongestChainFromScratch(tag)) << tag->name;
        }
        for (const Furniture* piece : Pieces()) {
            for (const auto& grid : piece->grids) {
                ExpectSlotsMatchItems(*grid);
            }
        }
        ExpectCellsMatchPieces();

        const auto& states = Game().stateManager->gameState;
        const bool holdsItem = ItemRenderer::GetDraggedItem() != nullptr;
        EXPECT_EQ(states.ContainsState(GameState::ItemPlacement), holdsItem);
        EXPECT_EQ(states.ContainsState(GameState::FurniturePlacement), *Furniture::draggedFurniture != nullptr);
        // Finds renderers that stayed active although their item is neither on a piece nor in
        // hand. With 12 items placed and one held there must be 13.
        EXPECT_EQ(ItemRenderer::AllActiveRenderers().Count(), std::ssize(PlacedItems()) + holdsItem);
        mostPlaced = std::max(mostPlaced, PlacedItems().size());
    }

    static std::string SavedShop() {
        EXPECT_TRUE(Game().saveManager->Save());
        const Json save = ToJson(*Game().saveManager->Savegame());
        return Json(Json::Array{save["furniture"], save["furnitureState"], save["boxes"], save["inventory"],
                                save["progression"], Game().shopScoreManager->CalculateOrganizedScore()})
            .ToText(3);
    }

    void ExpectSameAfterReload() {
        DismissPopup();
        // Cancelling would only swap an item with the one that has taken its slot.
        if (ItemRenderer::GetDraggedItem()) Recycle();
        if (*Furniture::draggedFurniture) player.Press("Escape");
        if (Game().boxManager->itemBoxes.size() < 2) Game().boxManager->OnNextDay();
        // From here on the hands are empty and no popup is open, so both saves describe a shop at
        // rest.
        player.Step();

        const std::string before = SavedShop();
        SaveAndReload().Click("Inventory/Storage");
        EXPECT_EQ(SavedShop(), before);
        // Equal saves do not prove that cells, slots and chains were rebuilt, so the loaded shop
        // goes through the full check too.
        Check();
    }

    RandomGenerator chance;
    Census expected;
    std::size_t mostPlaced = 0;
};

TEST_F(Rummaging, NothingIsLostOrDoubled) {
    Rummage(1, 1000);
}

using LongRummaging = Rummaging;

// The alias gives the same fixture a second suite name, so the long runs can be filtered apart
// from the short one. Seeds 2 to 6 make 20000 actions, and seed 1 is left to the short test.
TEST_F(LongRummaging, NothingIsLostOrDoubled) {
    for (std::uint64_t runSeed = 2; runSeed <= 6; ++runSeed) {
        Rummage(runSeed, 4000);
    }
}

} // namespace
} // namespace gleanwick
