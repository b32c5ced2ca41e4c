#pragma once

#include <string>
#include <vector>

namespace gleanwick {

class FurnitureCategory;
class FurnitureID;
class Item;
class ProgressionDataLevel;
class RoomStyle;
class Widget;

/// Something that the furniture shop sells and the furniture inventory holds: a type of furniture, a decoration item
/// or one colour of a paint. Exactly one of the three pointers is set.
struct FurnitureGoods {
    FurnitureID* furnitureID = nullptr;
    Item* item = nullptr;
    RoomStyle* roomStyle = nullptr;
    int colorIndex = -1;

    /// Furniture, then items, then paint with its colours.
    static std::vector<FurnitureGoods> Of(const FurnitureCategory& category);
    /// What a level of research unlocks: its furniture, then its paint.
    static std::vector<FurnitureGoods> Of(const ProgressionDataLevel& level);

    /// Unique within a category.
    std::string Name() const;
    std::string LocaID() const;
    Widget Picture(float size) const;
    int IngamePrice() const;
    bool IsUnlocked() const;

    int Owned() const;
    void AddOwned(int amount) const;
    bool IsNewlyUnlocked() const;
    void ClearNewlyUnlocked() const;
};

} // namespace gleanwick
