#pragma once

namespace gleanwick {

class FurnitureID;
class Members;

/// What one game knows of a furniture type.
struct FurnitureData {
    bool isNewlyUnlocked = false;
    int inventoryAmount = 0; ///< Owned and not placed.

    bool ContainsData() const { return isNewlyUnlocked || inventoryAmount > 0; }
    void Describe(Members& members);
};

/// A type's data as it is saved.
struct FurnitureItemData {
    FurnitureID* furniture = nullptr;
    FurnitureData data;

    void Describe(Members& members);
};

} // namespace gleanwick
