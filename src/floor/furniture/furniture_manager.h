#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/audio/sound_event.h"
#include "engine/base/event.h"
#include "floor/furniture/furniture_placement_grid.h"

#include <deque>

namespace gleanwick {

class CustomerRenderer;
class ItemGroup;
struct SerializedFurniture;
enum class IDMode;

/// Owns the furniture on the floor: which cell accepts what, the heat around it, the draw order, and the questions
/// about the goods on display.
class FurnitureManager : public BrinBehaviour {
public:
    /// A piece with the walk cell from which to browse it.
    struct BrowsingSpot {
        Furniture* furniture = nullptr;
        Vec2i cell;
    };

    int Priority() const override { return 1; }
    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void GameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void Describe(Members& members);

    // The floor

    static Vec2i World2Cell(Vec2 position);
    static Vec2 Cell2World(Vec2i cell);
    bool CanPlaceFurnitureAt(Vec2i cell, FurnitureType type) const;
    void UpdateCellHeatAround(Vec2i cell, int radius, int width, int height);
    /// 0 to 3: how closely furniture hems the cell in.
    int GetCellNearBlockade(Vec2i cell) const;

    // Draw order

    void Sort();
    static bool IsAInFrontOfB(const Furniture& a, const Furniture& b);
    static bool IsAInFrontOfB(Vec2i cell, const Furniture& b);
    /// For a figure that stands on the walk cell.
    int FindSortingOrderForCell(Vec2i cell) const;

    // Pieces coming and going

    /// Null when the piece removed itself at once, as a box without goods does.
    Furniture* SpawnSerializedFurniture(const SerializedFurniture& record);
    /// A new piece under the pointer. Null while the game is paused or something else is being dragged.
    /// The caller lowers the inventory count.
    Furniture* StartPlaceInWorld(FurnitureID* id);
    void PickedUp(Furniture& piece);
    void PlacedInWorld(Furniture& piece);
    void CancelPlacement(Furniture& piece);
    /// Strikes the piece from its list and returns it to the inventory.
    void RemoveFurniture(Furniture& piece);
    /// Only strikes it from its list.
    void DestroyFurniture(Furniture& piece);
    bool HasFurnitureInList(const Furniture& piece) const;
    Furniture* GetFurnitureFromInstanceID(std::uint32_t instanceID) const;

    void ShowCantStoreFurniturePopup();
    void YesButtonCantStorePopup();
    void NoButtonCantStorePopup();

    // The goods on display

    std::optional<BrowsingSpot> GetRandomFurnitureWithWalkableCell(const CustomerRenderer* customer) const;
    /// The item or any of its variants.
    bool DoesStoreHave(Item* item) const;
    /// The first item of the group that is on display, or null.
    Item* DoesStoreHave(const ItemGroup* group) const;
    bool DoesStoreHave(const ItemTag* tag) const;
    ItemRenderer* FindItemRenderer(const Item* item) const;
    ItemRenderer* FindItemRenderer(const ItemTag* tag) const;
    ItemRenderer* FindDiscountedItemRenderer() const;

    /// The free spot nearest to the point, over all pieces.
    std::optional<ItemPlace> TryGetItemPlacePosition(Vec2 worldPoint, std::span<const Vec2i> cells,
                                                     const Item& item) const;
    /// Why the search above finds nothing there: what the nearest grid within reach lacks.
    PlaceRefusal WhyNoPlace(Vec2 worldPoint, std::span<const Vec2i> cells, const Item& item) const;
    /// Any free spot, whatever the item's height.
    std::optional<ItemPlace> TryGetAnyPlacePosition(std::span<const Vec2i> cells, std::span<const Vec2i> flippedCells,
                                                    const Item& item) const;

    std::vector<FurnitureTemplate*> newGameFurniture;
    std::vector<Handle<Furniture>> groundFurniture;    ///< The carpets, in draw order.
    std::vector<Handle<Furniture>> instancedFurniture; ///< Everything else, in draw order.

    // Walk cells.
    Vec2i exitCell;
    Vec2i counterCell;
    Vec2i heroWaitCell;
    Vec2i tutorialSpot;

    Handle<SceneObject> cantStoreFurniturePopup;
    SoundEvent impossibleMoveFurniture = "furniture/impossible";

    /// A drag ended without a drop.
    Event<> onDragCancelled;
    /// The player would rather not pack the dragged piece's goods, or there is no room for the box.
    Event<> onTakeBackDeclined;

protected:
    void Update() override;

private:
    void OnNextDay();
    void SelectionModeChanged(IDMode mode);
    void RefreshAccessibilityWarnings();
    void Enlist(Furniture& piece);
    std::vector<Handle<Furniture>> AllPieces() const;
    void CloseCantStorePopup();
    void EndPlacement();
    std::vector<Handle<Furniture>>& ListOf(const Furniture& piece);

    std::deque<Handle<Furniture>> refreshAccessibilityQueue;
    int cachedLayoutVersion = -1;
};

} // namespace gleanwick
