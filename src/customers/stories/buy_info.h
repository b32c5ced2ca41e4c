#pragma once

namespace gleanwick {

class Item;
class ItemGroup;
class ItemTag;
class Members;

enum class BuyType { None, Item, Tag, ItemGroup };

/// What a story character wishes for.
struct BuyInfo {
    /// Whether buying the item meets the wish. Any variant of a wished item does, and without a wish anything does.
    bool IsMetBy(const Item& bought) const;

    bool operator==(const BuyInfo&) const = default;
    void Describe(Members& members);

    BuyType buyType = BuyType::None;
    Item* item = nullptr;
    ItemTag* tag = nullptr;
    ItemGroup* itemGroup = nullptr;
};

} // namespace gleanwick
