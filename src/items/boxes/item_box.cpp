/*
 * Fills boxes with items, hands those items out one at a time and decides which offers expire. The
 * constructors choose or take the contents and then share Init, which stamps the box with an id,
 * the day and a seller and drops unusable items. GetItemAndRemove and PutBackItem both work at the
 * front of the list, so an item put back is the next one out.
 */
#include "items/boxes/item_box.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/stories/customer_story.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "engine/text/outside_text.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_factory.h"
#include "items/catalogue/item_tag.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

namespace {

/// Nights that an offer may outlast.
constexpr int OfferDays = 2;

// The exception object is logged and not thrown, so callers simply get false for a null or
// unloaded item.
bool IsUsable(const Item* item) {
    if (item && item->IsLoaded) return true;
    Log::Exception(ItemNotLoadedException(item));
    return false;
}

} // namespace

ItemBox::ItemBox(int minItems, int maxItems, int boxPrice, std::string picture)
    : items(ItemFactory::GetTotallyRandomItemsWithRarityWeight(Random::Range(minItems, maxItems))), price(boxPrice),
      visual(std::move(picture)) {
    Init();
}

ItemBox::ItemBox(int minItems, int maxItems, const std::vector<ItemTag*>& themes, float pricePercentage,
                 std::string picture)
    : items(ItemFactory::GetItemsWithTagsWithRarityWeight(themes, Random::Range(minItems, maxItems))),
      visual(std::move(picture)) {
    int worth = 0;
    for (const Item* item : items) {
        worth = SaturatingAdd(worth, item->GetIngamePrice(false));
    }
    // Rounds down: items worth 250 in all at a share of 0.75 give 187.5, so the box costs 187.
    price = FloorToInt(static_cast<float>(worth) * pricePercentage);
    Init(themes);
}

ItemBox::ItemBox(std::vector<Item*> contents, std::string picture)
    : items(std::move(contents)), visual(std::move(picture)) {
    Init();
}

ItemBox::ItemBox(std::vector<Item*> contents) : ItemBox(std::move(contents), "") {
    seller.clear();
}

void ItemBox::Init(const std::vector<ItemTag*>& themes) {
    // Without a selection manager the box keeps id 0, day 0, no seller and no tags, and its items
    // stay unfiltered.
    if (!Game().selectionManager) return;
    gameID = Game().selectionManager->GetGameID();
    day = Game().shopManager->day;
    seller = BrinLoca::CurrentLanguageInfo().nameGenerator.GetRandomName();
    std::erase_if(items, std::not_fn(IsUsable));
    for (ItemTag* tag : themes) {
        if (tag && std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
    }
}

Item* ItemBox::GetItemAndRemove() {
    // The flag flips on the first call, so a box counts once in the statistic however many items
    // are taken.
    if (std::exchange(closed, false)) PlatformIntegration::Instance().IncreaseStatistic("Boxes", 1);
    while (!items.empty()) {
        Item* item = items.front();
        items.erase(items.begin());
        // Clearing the catalogue unloads its entries, so an item that passed Init is tested again
        // here. Unusable ones are dropped and the search goes on.
        if (item && IsUsable(item)) return item;
    }
    return nullptr;
}

void ItemBox::PutBackItem(Item& item) {
    items.insert(items.begin(), &item);
    if (renderer) renderer->PlayPutBackSound();
}

bool ItemBox::ShouldBeDeleted() const {
    if (items.empty()) return true;
    if (wasBought) return false;
    // An offer from day 5 may stay through day 7 and is surely deleted from day 8. Until then each
    // call rolls afresh, and a roll above deletionChance deletes it.
    return SaturatingAdd(day, OfferDays) < Game().shopManager->day || Random::Value() > deletionChance;
}

void ItemBox::CheckStory() const {
    if (story) story->BoughtBox();
}

void ItemBox::Describe(Members& members) {
    members("gameID", gameID);
    members("day", day);
    members("items", items);
    members("seller", seller);
    members("price", price, OmitDefault);
    members("message", message);
    members("tags", tags);
    members("bought", wasBought, OmitDefault);
    members("closed", closed, OmitDefault);
    members("story", story, OmitDefault);
    members("conversation", conversation);
    members("visual", visual);
    members("twitchUser", twitchUser, OmitDefault);

    if (members.IsReading()) {
        // What the catalogue no longer knows was read as nothing.
        std::erase(items, nullptr);
        std::erase(tags, nullptr);
        seller = OutsideText::Name(seller);
    }
}

} // namespace gleanwick
