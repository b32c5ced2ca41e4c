#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"
#include "engine/base/run_local.h"
#include "floor/furniture/furniture_enums.h"

#include <cstdint>
#include <memory>

namespace gleanwick {

class InventoryBox;
class Item;
class ItemBox;
class ItemRenderer;
struct ItemPlace;

/// Carries one item at a time with the pointer, snaps it to the furniture's grids and puts it down.
class ItemPlaceManager : public BrinBehaviour {
public:
    Handle<ItemRenderer> activePreviewElement;

    /// Lets the developer tools unpack a box: the item lands on the first valid spot, also under a screen.
    static inline RunLocal<bool> CheatPlaceInstantly;

    void SceneAwake() override;
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

    /// Whether the player holds neither an item nor a piece. Ask before taking anything out of its place.
    bool CanStartPlacing() const;

    // These answer null, and change nothing, while another drag runs.
    ItemRenderer* StartPlaceItem(Item& item);
    ItemRenderer* StartPlaceItem(Item& item, const ItemBox& box);
    ItemRenderer* StartPlaceItem(Item& item, std::shared_ptr<InventoryBox> box, Vec2i slot);
    void StartMovingItem(ItemRenderer& renderer);

    /// After the player has changed to or from touch with an item in hand.
    void FitCarriedItemToDevice();

    ItemRenderer& GetRendererFor(Item& item, Vec2 position, std::uint32_t gameID);
    Vec2 CalculateItemPosition(const Item& item) const;

    /// Ends the placement state and forgets the item.
    void ItemPlaced();
    void StopItemPlacement();
    bool TryPlaceAnywhere();

    /// Searches the items that stand on furniture.
    ItemRenderer* TryGetItemRenderer(std::uint32_t gameID) const;
    Item* GetRandomPlacedItem() const;

protected:
    void Update() override;

private:
    void BeginPlacement(ItemRenderer& renderer);
    void ItemPlacement(ItemRenderer& renderer);
    void Preview(ItemRenderer& renderer, const ItemPlace& place);
    void FollowPointer(ItemRenderer& renderer, Vec2 position, PlaceRefusal refusal = PlaceRefusal::None);
    void Commit(ItemRenderer& renderer, const ItemPlace& place);

    Vec2 mouseOffsetPos;
};

} // namespace gleanwick
