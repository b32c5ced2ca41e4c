#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace gleanwick {

class CustomerStory;
class Item;
class ItemTag;
class Members;

/// The recipe of a box that a story or the tutorial puts among the day's offers.
class StoryBox {
public:
    void SpawnBox() const;
    void Describe(Members& members);

    std::string name;
    CustomerStory* connectedStory = nullptr;
    std::string conversationID;
    std::string locaID; ///< The term of the box's message.
    std::vector<Item*> itemsInBox;
    std::vector<ItemTag*> itemTagsInBox;
    Vec2i additionalItemsFromTags; ///< The upper bound is excluded.
    Vec2i additionalRandomItems;   ///< Likewise.
    int price = 0;

private:
    std::vector<Item*> DrawItems() const;
};

} // namespace gleanwick
