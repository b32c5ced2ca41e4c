/*
 * Loads and checks wall and floor paints, and answers for their price, lock and material by colour
 * index. Reading a style also builds the material of each variant, so later lookups just copy it.
 * Most lookups treat an index that is no variant's as the plain style. The selected category is
 * kept here for the run, and the shop's event announces a change.
 */
#include "floor/rooms/room_style.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_category.h"
#include "floor/rooms/progression_data.h"

namespace gleanwick {

namespace {

RunLocal<CategoryType> selectedCategoryType;

} // namespace

bool RoomStyleProgression::IsUnlocked() const {
    // The order matters: the level pointer is followed only when `needsUnlock` is set, so whoever
    // sets that must set the level too.
    return ShopManager::goddessMode || !needsUnlock || progressionDataLevel->IsUnlocked();
}

void RoomStyleColorList::Describe(Members& members) {
    members("previewColor", previewColor);
    members("colors", colors, Required);
}

CategoryType RoomStyle::SelectedCategoryType() {
    return selectedCategoryType;
}

void RoomStyle::SetSelectedCategoryType(CategoryType type) {
    // Stored before the event is raised, because listeners such as RoomStyleChangeButton read it
    // back at once.
    selectedCategoryType = type;
    Game().shopManager->SelectedRoomTypeCategoryChanged.Raise();
}

RoomStyle* RoomStyle::Parse(std::string_view name) {
    return Game().gameDataContainer->ParseRoomStyle(name);
}

void RoomStyle::Describe(Members& members) {
    members("picture", picture, Required);
    members("previewSprite", previewSprite);
    members("groundType", groundType);
    members("costsInFurnitureShop", costsInFurnitureShop);
    members("furnitureCategory", furnitureCategory, Required);
    members("categoryType", categoryType);
    members("sourceColors", sourceColors);
    members("ColorList", ColorList);
    // What follows checks and completes data that was just read, so writing stops here.
    if (!members.IsReading()) return;

    members.Check(categoryType == CategoryType::Ground || categoryType == CategoryType::Walls, "categoryType",
                  "must be Ground or Walls");
    members.Check(furnitureCategory && furnitureCategory->categoryType == categoryType, "furnitureCategory",
                  "must be a category of the same type");
    members.Check(sourceColors.size() <= Material::MaxColorPairs, "sourceColors", "has more than eight colours");
    for (const Color color : sourceColors) {
        members.Check(picture.HasKey(color.ToColor32()), "sourceColors", "has a colour that is no key of the picture");
    }
    for (RoomStyleColorList& variant : ColorList) {
        members.Check(variant.colors.size() == sourceColors.size(), "ColorList",
                      "needs a colour for each source colour");
        // Built from the two lists by position, which is why their lengths must agree: with three
        // source colours, `colors[1]` belongs to `sourceColors[1]`.
        variant.material = Material().WithColors(sourceColors, variant.colors);
    }
    if (!previewSprite) previewSprite = picture;
}

void RoomStyle::Init() {
    progression = {};
    for (RoomStyleColorList& variant : ColorList) {
        variant.progression = {};
    }
}

std::string RoomStyle::LocaID(int colorIndex) const {
    // For a style named Oak with two variants, index 1 gives "Game/PaintStyle_Oak_1", while -1 and
    // 2 give "Game/PaintStyle_Oak".
    return IsVariant(colorIndex) ? fmt::format("{}_{}", LocaID(), colorIndex) : LocaID();
}

int RoomStyle::IngamePrice() const {
    // A cost of 100 and a multiplier of 1.5 give 150.
    return RoundToInt(Game().shopManager->roomStylesMultiplier * static_cast<float>(costsInFurnitureShop));
}

RoomStyleProgression* RoomStyle::ProgressionOf(int index) {
    // The pointer leads into `ColorList` and holds only until that list is resized.
    if (IsVariant(index)) return &ColorList[index].progression;
    return index == -1 ? &progression : nullptr;
}

bool RoomStyle::IsColorUnlocked(int index) const {
    return IsVariant(index) ? ColorList[index].progression.IsUnlocked() : progression.IsUnlocked();
}

Material RoomStyle::GetMaterialForColorIndex(int index) const {
    return IsVariant(index) ? ColorList[index].material : Material();
}

Material RoomStyle::GetMaterialForColorIndexForPaintMode(int index) const {
    // A copy, so fading it leaves the variant's own material as it was.
    Material material = GetMaterialForColorIndex(index);
    material.saturation = 0.5f;
    material.whiteness = 0.45f;
    return material;
}

} // namespace gleanwick
