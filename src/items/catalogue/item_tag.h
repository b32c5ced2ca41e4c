#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/material.h"
#include "items/catalogue/box_message.h"
#include "items/catalogue/item_tag_rarity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Item;

/// A theme that items carry. Tags decide what is in a box, what customers wish for and how the shop scores.
class ItemTag {
public:
    std::string name;
    Color color;
    Color textColor;
    Sprite icon;
    Material ContributionMaterial;
    ItemTagRarity rarity = ItemTagRarity::Normal;

    /// The tags that at least one catalogue entry carries.
    static const std::vector<ItemTag*>& GetAll();
    /// Case counts.
    static ItemTag* Parse(std::string_view tagName);
    static ItemTag* GetRandom(bool weighted);
    static void ClearAllTags();
    static void ResetAll();

    const std::string& AssetName() const { return name; }
    const std::string& ToString() const { return name; }
    std::string LocaID() const { return "ItemTag/" + name; }

    void InitializeAndAdd(Item& entry);
    void ResetTag() { initialized = false; }
    const std::vector<Item*>& GetItemsWithTag(bool mainItemOnly) const;

    void AddMessage(std::string message) { messages.push_back(std::move(message)); }
    bool HasMessages() const { return !messages.empty(); }
    std::optional<BoxMessageData> GetRandomMessage();
    std::string GetMessageFromID(int index) const;

    void Describe(Members& members);

private:
    void InitTag();

    bool initialized = false;
    std::vector<Item*> itemsWithTag;
    std::vector<Item*> rawItemsWithTag;
    std::vector<std::string> messages;
};

} // namespace gleanwick
