#pragma once

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

#include <string>

namespace gleanwick {

class Item;
class Members;

/// A storage box: a grid of slots for items that are not on display.
class InventoryBox {
public:
    std::string name;
    Color color;
    OrderedMap<Vec2i, Item*> items;
    Vec2i boxSize;

    /// Refuses a taken slot and any decoration item.
    bool TryStoreItemAt(Vec2i slot, Item& item);
    /// Both answer null for an empty slot.
    Item* TryTakeItemAt(Vec2i slot);
    Item* TryGetItemAtPosition(Vec2i slot);

    void Describe(Members& members);
};

} // namespace gleanwick
