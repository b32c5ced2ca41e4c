#pragma once

#include "items/catalogue/item.h"

#include <deque>
#include <unordered_map>

namespace gleanwick {

/// Turns the authored items into entries and keeps them by id. The game reaches it through Item's static operations.
class ItemCatalogue {
public:
    static ItemCatalogue& Instance();
    /// The instance, built if it was not.
    static ItemCatalogue& Built();

    void Clear();

    const std::vector<Item*>& All() const { return allItems; }
    Item* Find(const std::string& id) const;
    /// By its exact name; it may be a parent of variants, which is no entry.
    Item* FindAuthored(std::string_view name) const;

private:
    void Build();
    void AddMainItem(Item& item);
    void AddVariants(Item& item);
    void AddColorVariants(Item& item);
    Item& CreateVariant(const Item& item, const ItemVariant& variant);
    Item& CreateColorVariant(const Item& item, std::size_t index);
    bool AddClone(Item& clone, Item& parent);
    bool Accept(Item& entry);

    bool itemsLoaded = false;
    std::unordered_map<std::string, Item*> itemIdList;
    std::vector<Item*> allItems;
    /// Only grows: a save in memory may still point at a clone of an earlier build.
    std::deque<Item> clones;
    std::string report;
};

} // namespace gleanwick
