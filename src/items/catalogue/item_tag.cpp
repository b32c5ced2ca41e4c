/*
 * Keeps the list of tags in use, and for each tag the entries that carry it. InitializeAndAdd
 * fills both as entries arrive: a tag's first entry puts the tag itself on the shared lists. That
 * happens only while initialized is false, so ResetTag has to precede a rebuild. GetAll, Parse and
 * GetRandom call Item::Init before they look at the lists.
 */
#include "items/catalogue/item_tag.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/io/members.h"
#include "items/catalogue/item.h"

#include <algorithm>
#include <map>

namespace gleanwick {

namespace {

RunLocal<std::vector<ItemTag*>> allTags;
RunLocal<std::map<ItemTagRarity, std::vector<ItemTag*>>> raritySortedList;

// Each tag weighs as much as its rarity. With weights 3 and 1 for 2 and 4 tags the total is 10; a
// draw of 7 leaves 1 after the first rarity and -3 after the second, which is picked.
ItemTag* DrawByRarity() {
    const auto& weights = Game().gameDataContainer->tagRarities;
    auto& tagsOf = *raritySortedList;

    float total = 0;
    for (const auto& [rarity, weight] : weights) {
        total += weight * static_cast<float>(tagsOf[rarity].size());
    }
    float rest = Random::Range(0.0f, total);
    for (const auto& [rarity, weight] : weights) {
        const std::vector<ItemTag*>& tags = tagsOf[rarity];
        rest -= weight * static_cast<float>(tags.size());
        // The draw can be 0, and then a rarity without tags must not be picked from.
        if (rest <= 0 && !tags.empty()) return Random::Pick(tags);
    }
    return nullptr;
}

} // namespace

const std::vector<ItemTag*>& ItemTag::GetAll() {
    Item::Init();
    return allTags;
}

ItemTag* ItemTag::Parse(std::string_view tagName) {
    const auto found = std::ranges::find(GetAll(), tagName, &ItemTag::name);
    return found == allTags->end() ? nullptr : *found;
}

ItemTag* ItemTag::GetRandom(bool weighted) {
    Item::Init();
    ItemTag* tag = weighted ? DrawByRarity() : nullptr;
    // Without weights, or when the weighted draw finds nothing, the rarity of a tag plays no part.
    return tag ? tag : Random::Pick(*allTags);
}

void ItemTag::ClearAllTags() {
    allTags->clear();
    raritySortedList->clear();
}

void ItemTag::ResetAll() {
    Log::Info("ResetAll ItemTag");
    for (ItemTag* tag : *allTags) {
        tag->itemsWithTag.clear();
        tag->rawItemsWithTag.clear();
    }
    ClearAllTags();
}

void ItemTag::InitTag() {
    initialized = true;
    // Messages go too, so AddMessage belongs after the tag's first entry.
    messages.clear();
    itemsWithTag.clear();
    rawItemsWithTag.clear();
    allTags->push_back(this);
    (*raritySortedList)[rarity].push_back(this);
}

void ItemTag::InitializeAndAdd(Item& entry) {
    if (!initialized) InitTag();
    if (std::ranges::any_of(itemsWithTag, [&entry](const Item* item) { return *item == entry; })) return;
    itemsWithTag.push_back(&entry);
    if (entry.isMainItem) rawItemsWithTag.push_back(&entry);
}

const std::vector<Item*>& ItemTag::GetItemsWithTag(bool mainItemOnly) const {
    return mainItemOnly ? rawItemsWithTag : itemsWithTag;
}

std::optional<BoxMessageData> ItemTag::GetRandomMessage() {
    if (messages.empty()) return std::nullopt;
    return BoxMessageData{this, static_cast<int>(Random::Index(messages.size())), ""};
}

std::string ItemTag::GetMessageFromID(int index) const {
    if (messages.empty()) return "";
    // An index out of range gives the first message, such as 7 among 5.
    return index >= 0 && index < std::ssize(messages) ? messages[static_cast<std::size_t>(index)] : messages.front();
}

void ItemTag::Describe(Members& members) {
    members("name", name, Required);
    members.Check(!name.empty() && name.find(' ') == std::string::npos, "name", "must be one word: viewers type it");
    members("color", color);
    members("textColor", textColor);
    members("rarity", rarity);
    members("icon", icon, Required);
}

} // namespace gleanwick
