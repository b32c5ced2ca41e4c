#pragma once

#include <vector>

namespace gleanwick {

class Item;
class ItemTag;

/// Draws the contents of boxes. No draw holds two entries of one kind, and any may fall short of `amount`.
namespace ItemFactory {

std::vector<Item*> GetTotallyRandomItemsWithRarityWeight(int amount, const std::vector<Item*>& alreadyUsed = {});

/// Shares the amount among the tags, and fills up with random items.
std::vector<Item*> GetItemsWithTagsWithRarityWeight(const std::vector<ItemTag*>& tags, int amount);

} // namespace ItemFactory
} // namespace gleanwick
