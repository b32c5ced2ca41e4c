#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/run_local.h"
#include "engine/render/material.h"
#include "floor/furniture/furniture_enums.h"
#include "floor/grid/ground_type.h"
#include "floor/rooms/room_style_state.h"

#include <string>

namespace gleanwick {

class FurnitureCategory;
class ProgressionDataLevel;

/// What unlocks a paint or one of its colours.
struct RoomStyleProgression {
    bool needsUnlock = false;
    const ProgressionDataLevel* progressionDataLevel = nullptr;

    bool IsUnlocked() const;
};

/// One colour variant of a paint.
struct RoomStyleColorList {
    Color previewColor;
    std::vector<Color> colors; ///< Paired by position with the style's `sourceColors`.
    Material material;
    RoomStyleProgression progression;

    void Describe(Members& members);
};

/// A paint for walls or floors. Colour index -1 is the plain style, 0 and up its variants.
class RoomStyle {
public:
    // The paint that is being carried in paint mode.
    static inline RunLocal<RoomStyle*> SelectedRoomStyle;
    static inline RunLocal<int> SelectedRoomStyleColor;
    static CategoryType SelectedCategoryType();
    /// Raises the shop's `SelectedRoomTypeCategoryChanged`.
    static void SetSelectedCategoryType(CategoryType type);

    static RoomStyle* Parse(std::string_view name);

    const std::string& AssetName() const { return name; }
    std::string LocaID() const { return "Game/PaintStyle_" + name; }
    /// Each colour is named apart, so that a list of rewards or offers never shows one name twice.
    std::string LocaID(int colorIndex) const;
    void Describe(Members& members);

    /// Makes the style and all its colours free of research.
    void Init();
    int IngamePrice() const;
    int ColorCount() const { return static_cast<int>(ColorList.size()); }
    /// Null for an index that is neither -1 nor a variant's.
    RoomStyleProgression* ProgressionOf(int index);
    bool IsColorUnlocked(int index) const;

    /// The plain style's for an index that is no variant's.
    Material GetMaterialForColorIndex(int index) const;
    Material GetUIMaterialForColorIndex(int index) const { return GetMaterialForColorIndex(index); }
    /// Faded, to show that the surface would take the carried paint.
    Material GetMaterialForColorIndexForPaintMode(int index) const;

    std::string name;
    Sprite picture; ///< The flat, repeating pattern.
    Sprite previewSprite;
    GroundType groundType = GroundType::Wood;
    int costsInFurnitureShop = 100;
    FurnitureCategory* furnitureCategory = nullptr;
    CategoryType categoryType = CategoryType::Ground;
    RoomStyleState state;
    RoomStyleProgression progression;
    std::vector<Color> sourceColors;
    std::vector<RoomStyleColorList> ColorList;

private:
    bool IsVariant(int index) const { return index >= 0 && index < ColorCount(); }
};

} // namespace gleanwick
