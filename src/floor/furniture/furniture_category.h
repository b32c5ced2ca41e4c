#pragma once

#include "engine/assets/sprite.h"
#include "floor/furniture/furniture_enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class FurnitureTemplate;
class Item;
class Members;
class RoomStyle;

/// A tab of the furniture shop and of the inventory. It lists whatever names it, cheapest first.
class FurnitureCategory {
public:
    static FurnitureCategory* Parse(std::string_view name);
    /// In tab order.
    static std::vector<FurnitureCategory*> GetAll();

    const std::string& AssetName() const { return name; }
    void Describe(Members& members);

    std::vector<FurnitureTemplate*> FurnitureList() const;
    std::vector<RoomStyle*> RoomStyles() const;
    std::vector<Item*> ItemList() const;

    std::string name;
    int order = 0;
    Sprite sprite;
    bool hidden = false; ///< No tab in the shop, and its pieces cannot be taken back.
    CategoryType categoryType = CategoryType::Furniture;
    std::string locaID;
};

} // namespace gleanwick
