#pragma once

#include "engine/assets/sprite.h"
#include "engine/audio/sound_event.h"
#include "floor/furniture/furniture_enums.h"
#include "floor/grid/ground_type.h"
#include "items/catalogue/item_placement_type.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class FurnitureCategory;
class FurnitureID;
class Members;
class TutorialStep;
struct SpriteCycle;

/// The authored values of an item grid.
struct GridProperties {
    int width = 5; ///< In slots.
    int height = 5;
    bool hangingIsFlipped = false;
    ItemHeight maxHeight = ItemHeight::Tall;
    ItemPlacementType placementType = ItemPlacementType::Grounded;
    GroundType audioGroundType = GroundType::Wood;
    int baseSortingOrder = 0;
    Vec2 offset; ///< From the piece's origin to the grid's, in world units.
};

/// The authored values that every piece copies from its template.
struct FurnitureProperties {
    FurnitureID* ID = nullptr;
    FurnitureType furnitureType = FurnitureType::Furniture;
    Sprite previewSprite;
    FurnitureCategory* category = nullptr;
    int width = 1; ///< In floor cells along x, when not flipped.
    int height = 1;
    bool showSizeInShop = true;
    bool canBeDeleted = true;
    bool canBeRotated = false;
    int costsInFurnitureShop = 100;
    bool isShownDuringTutorialStep = false;
    TutorialStep* tutorialStep = nullptr;
    std::vector<Vec2i> customerPoints; ///< Walk cells, relative to the piece's cell.
    std::vector<Vec2i> hiddenCells;    ///< Game cells that the piece hides from view, likewise.
    Vec2 mouseOffset;
    SoundEvent OnPickupSfx;
    SoundEvent OnDropSfx;
    SoundEvent OnSelectSfx;

    int IngamePrice() const;
};

/// One kind of furniture as its data file describes it.
class FurnitureTemplate : public FurnitureProperties {
public:
    /// The class that the piece is made of.
    enum class Behaviour { Furniture, TrashCan, BoxRenderer, Counter, CyclingDecoration };

    /// One picture of the piece. Items are drawn between the layers.
    struct Layer {
        Sprite original;
        Sprite alternativeSprite; ///< When the piece is rotated.
        int sortingOrder = 0;
    };

    /// By name or id.
    static FurnitureTemplate* Parse(std::string_view name);

    const std::string& AssetName() const { return name; }
    void Describe(Members& members);

    std::string name;
    Behaviour behaviour = Behaviour::Furniture;
    std::shared_ptr<SpriteCycle> cycle; ///< The pictures of a `CyclingDecoration`.
    std::vector<Layer> layers;
    std::vector<GridProperties> grids;
};

} // namespace gleanwick
