/*
 * Works out which kind of wish was given and tests a bought item against it. Describe derives
 * buyType from the one pointer that is set, and IsMetBy relies on the two agreeing.
 */
#include "customers/stories/buy_info.h"

#include "engine/io/members.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"

#include <algorithm>

namespace gleanwick {

bool BuyInfo::IsMetBy(const Item& bought) const {
    switch (buyType) {
    // Compares addresses, so the bought item must be the catalogue's own object and not a copy.
    case BuyType::Item: return std::ranges::count(item->GetAllItemsOfType(), &bought) > 0;
    case BuyType::Tag: return bought.HasTag(tag);
    case BuyType::ItemGroup: return itemGroup->Contains(&bought);
    case BuyType::None: break;
    }
    return true;
}

void BuyInfo::Describe(Members& members) {
    members("item", item, OmitDefault);
    members("tag", tag, OmitDefault);
    members("itemGroup", itemGroup, OmitDefault);
    // Item and tag together count 2, none counts 0, and both are refused.
    const int wishes = (item ? 1 : 0) + (tag ? 1 : 0) + (itemGroup ? 1 : 0);
    members.Check(wishes == 1, "item", "exactly one of item, tag and itemGroup is needed");
    members.Check(!item || item->canBeBought, "item", "is never sold");
    buyType = item ? BuyType::Item : tag ? BuyType::Tag : itemGroup ? BuyType::ItemGroup : BuyType::None;
}

} // namespace gleanwick
