/*
 * Fills boxes by drawing from pools copied out of the catalogue, so that taking an item out
 * changes nothing but the draw at hand. Both entry points build the catalogue first and then go
 * through TakeFrom, which weighs by rarity. A tagged draw splits the amount, draws each share, and
 * hands the parents it has used to the random draw that fills what is missing.
 */
#include "items/catalogue/item_factory.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/base/random.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/catalogue/rarity_level.h"

#include <algorithm>

namespace gleanwick::ItemFactory {

namespace {

/// Keeps a pool of nothing but near-impossible items from stalling a draw.
constexpr int MaxRefusals = 1000;

bool Contains(const std::vector<Item*>& items, const Item* item) {
    return std::ranges::find(items, item) != items.end();
}

/// Draws until an item passes its rarity test, and takes that one out of the pool. Null when the pool is empty, when
/// the draw gives up, and for a parent of variants, which stays.
Item* TakeFrom(std::vector<Item*>& pool) {
    // A refused item stays in the pool and may come up again; an itemRarity of 0.25 lets about one
    // draw in four through.
    for (int refusals = 0; refusals < MaxRefusals && !pool.empty(); ++refusals) {
        const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(Random::Index(pool.size()));
        Item* item = *drawn;
        if (!item->IsLoaded) return nullptr;
        if (Random::Value() <= item->rarityLevel->itemRarity) {
            pool.erase(drawn);
            return item;
        }
    }
    return nullptr;
}

// Two tags get a random split with at least one for the first; otherwise the division rounds down.
// 7 over three tags gives 2 each, and the caller fills the seventh at random.
std::vector<int> SplitAmount(int amount, std::size_t tagCount) {
    if (tagCount == 0) return {};
    if (tagCount != 2) return std::vector(tagCount, amount / static_cast<int>(tagCount));
    const int first = amount <= 2 ? 1 : Random::Range(1, amount - 1);
    return {first, amount - first};
}

void DrawFromTag(const ItemTag& tag, int count, std::vector<Item*>& usedParents, std::vector<Item*>& result) {
    std::vector<Item*> pool = tag.GetItemsWithTag(false);
    // TakeFrom answers null for an unloaded item, which would end this draw early.
    std::erase_if(pool, [](const Item* item) { return !item->IsLoaded; });
    while (count > 0) {
        const Item* item = TakeFrom(pool);
        if (!item) return;
        // The item has already left the pool, so the loop still comes to an end.
        if (Contains(usedParents, item->parentItem)) continue;
        usedParents.push_back(item->parentItem);
        result.push_back(item->parentItem->GetRandomOfItemType());
        --count;
    }
}

} // namespace

std::vector<Item*> GetTotallyRandomItemsWithRarityWeight(int amount, const std::vector<Item*>& alreadyUsed) {
    Item::Init();
    std::vector<Item*> pool = Game().gameDataContainer->serializedItems.All();
    std::vector<Item*> result;
    for (int slot = 0; slot < amount && !pool.empty(); ++slot) {
        Item* item = TakeFrom(pool);
        // A null or used item costs its slot, so the result can be short.
        if (item && !Contains(alreadyUsed, item)) result.push_back(item);
    }
    for (Item*& item : result) {
        item = item->GetRandomOfItemType();
    }
    return result;
}

std::vector<Item*> GetItemsWithTagsWithRarityWeight(const std::vector<ItemTag*>& tags, int amount) {
    if (amount <= 0) return {};
    Item::Init();
    std::vector<Item*> result;
    std::vector<Item*> usedParents;
    const std::vector<int> shares = SplitAmount(amount, tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i]) DrawFromTag(*tags[i], shares[i], usedParents, result);
    }

    const int missing = amount - static_cast<int>(result.size());
    std::ranges::copy(GetTotallyRandomItemsWithRarityWeight(missing, usedParents), std::back_inserter(result));
    return result;
}

} // namespace gleanwick::ItemFactory
