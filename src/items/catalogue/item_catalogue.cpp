/*
 * Builds the run's list of items from the authored ones and finds entries by id. Built does the
 * work on the first request, and Clear makes the next request do it again. An authored item enters
 * the list itself, through clones of its variants, or as both when it has colours. Accept is the
 * one gate into the list and the id map, so the two stay in step and the first item with an id
 * wins.
 */
#include "items/catalogue/item_catalogue.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"
#include "platform/logs/brindlewood_logs.h"

namespace gleanwick {

namespace {

RunLocal<ItemCatalogue> catalogue;

ItemDesign InheritedFrom(const Item& parent, std::string_view suffix, const std::vector<ItemTag*>& ownTags) {
    // Copies just the design part of the parent, so its id, groups and loaded state stay behind.
    // "Teddy" with suffix "Blue" becomes "Teddy#Blue".
    ItemDesign design = parent;
    design.name = fmt::format("{}#{}", parent.name, suffix);
    design.variants.clear();
    // Tags of its own replace the inherited ones and are not added to them.
    if (!ownTags.empty()) design.tags = ownTags;
    return design;
}

void HandOutBoxMessages(const GameDataContainer& data) {
    for (const BoxMessageContainer* container : data.boxMessages) {
        for (const BoxMessageEntry& entry : container->entries) {
            if (entry.tag) entry.tag->AddMessage(entry.message);
        }
    }
}

} // namespace

ItemCatalogue& ItemCatalogue::Instance() {
    return *catalogue;
}

ItemCatalogue& ItemCatalogue::Built() {
    if (!catalogue->itemsLoaded) catalogue->Build();
    return *catalogue;
}

void ItemCatalogue::Clear() {
    itemsLoaded = false;
    for (Item* entry : allItems) {
        entry->isMainItem = false;
        entry->isColorVariant = false;
        entry->IsLoaded = false;
    }
    itemIdList.clear();
    allItems.clear();

    // Clones are taken out of their groups but not destroyed, so pointers to them stay valid.
    // Without this step the groups would still offer them after a rebuild.
    for (Item& clone : clones) {
        for (ItemGroup* group : std::exchange(clone.groups, {})) {
            std::erase(group->items, &clone);
        }
    }
}

Item* ItemCatalogue::Find(const std::string& id) const {
    const auto found = itemIdList.find(id);
    return found == itemIdList.end() ? nullptr : found->second;
}

Item* ItemCatalogue::FindAuthored(std::string_view name) const {
    return Game().gameDataContainer->serializedItems.Find(name);
}

void ItemCatalogue::Build() {
    // Set before the work starts, so that a call to Built during the build returns the unfinished
    // catalogue and does not start a second build.
    itemsLoaded = true;
    const GameDataContainer& data = *Game().gameDataContainer;
    ItemGroup::Init();
    // Tags are reset before any item loads, because ItemLoaded registers the item with its tags
    // again.
    ItemTag::ClearAllTags();
    for (ItemTag* tag : data.itemTags) {
        tag->ResetTag();
    }

    report = "Loaded items:\n";
    for (Item* item : data.serializedItems) {
        item->parentItem = item;
        item->isMainItem = true;
        item->allItemsOfThisType.clear();
        if (item->HasNoVariants()) {
            AddMainItem(*item);
        } else {
            AddVariants(*item);
        }
    }
    BrindlewoodLogs::LogInBuildNoStack(std::exchange(report, {}));
    HandOutBoxMessages(data);
}

void ItemCatalogue::AddMainItem(Item& item) {
    item.ItemLoaded();
    const bool accepted = Accept(item);
    if (accepted) {
        report += "Added: " + item.ID + "\n";
    } else {
        // A taken id is an error for a plain item but an ordinary log line for one with colours,
        // whose clones may still be accepted.
        Log::Write(item.HasColorVariants() ? LogType::Log : LogType::Error,
                   "Item with ID " + item.ID + " already exists!");
    }
    // A rejected plain item still lists itself as its own type, while a rejected one with colours
    // leaves the list to its clones.
    if (accepted || !item.HasColorVariants()) item.allItemsOfThisType.push_back(&item);
    if (item.HasColorVariants()) AddColorVariants(item);
}

void ItemCatalogue::AddVariants(Item& item) {
    report += "Item Variants for " + item.ID + "\n";
    // The parent of variants never goes through ItemLoaded, yet AddClone copies its groups, so
    // they are looked up here.
    item.FindGroups();
    for (const ItemVariant& variant : item.variants) {
        if (variant.name.empty()) {
            Log::Info("Item variant name is NULL! Please fix this asap in item {}", item.name);
        } else if (Item& clone = CreateVariant(item, variant); !AddClone(clone, item)) {
            Log::Info("Could not add item variant {}. Duplicate found!", clone.ID);
        }
    }
    item.IsVariantParent = true;
}

void ItemCatalogue::AddColorVariants(Item& item) {
    report += "Color Variants for " + item.ID + "\n";
    for (std::size_t index = 0; index < item.colorVariants.variants.size(); ++index) {
        if (Item& clone = CreateColorVariant(item, index); !AddClone(clone, item)) {
            Log::Info("Could not add color variant {}. Duplicate found!", clone.ID);
        }
    }
}

Item& ItemCatalogue::CreateVariant(const Item& item, const ItemVariant& variant) {
    // The id map and the groups keep the clone's address, so the container must not move its
    // elements as it grows.
    Item& clone = clones.emplace_back(InheritedFrom(item, variant.name, variant.tags));
    clone.isVariant = true;
    clone.sprite = variant.normalSprite;
    clone.rotatedSprite = variant.rotatedSprite;
    return clone;
}

Item& ItemCatalogue::CreateColorVariant(const Item& item, std::size_t index) {
    const ItemColorList& colors = item.colorVariants.variants[index];
    // The suffix is the position in the list, so the first colours of "Mug" make "Mug#0" with the
    // id "mug_0".
    Item& clone = clones.emplace_back(InheritedFrom(item, std::to_string(index), colors.overrideTags));
    clone.isColorVariant = true;
    clone.oldName = item.name;
    // Narrowed to its own colours, because ItemLoaded builds the material from the front entry.
    clone.colorVariants.variants = {colors};
    return clone;
}

bool ItemCatalogue::AddClone(Item& clone, Item& parent) {
    clone.ItemLoaded();
    clone.parentItem = &parent;
    // Comes before the group changes, so a duplicate joins neither the groups nor the parent's
    // list.
    if (!Accept(clone)) return false;

    // Replaces what ItemLoaded found, as groups list the authored parent. Clear later relies on
    // this copy to take the clone out again.
    clone.groups = parent.groups;
    for (ItemGroup* group : parent.groups) {
        group->items.push_back(&clone);
    }
    parent.allItemsOfThisType.push_back(&clone);
    report += "  Added: " + clone.ID + "\n";
    return true;
}

bool ItemCatalogue::Accept(Item& entry) {
    if (!itemIdList.emplace(entry.ID, &entry).second) return false;
    allItems.push_back(&entry);
    return true;
}

} // namespace gleanwick
