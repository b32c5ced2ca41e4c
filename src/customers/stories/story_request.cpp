/*
 * Answers everything about a pinboard wish from the conversation it holds: the texts come from its
 * lines, the story and main character from its parent, the wanted thing from its buy info. The
 * same buy info decides which items fulfil the wish and which item or tag is drawn for a box. The
 * time checks compare the stored days with the shop's current day. Nearly every method follows
 * `conversation` without a check, so it must be set first.
 */
#include "customers/stories/story_request.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/stories/customer_story.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"

namespace gleanwick {
namespace {

// An empty list gives null here, so Random::Pick is only asked when there is something to pick.
template <class T>
T* PickOrNull(const std::vector<T*>& list) {
    return list.empty() ? nullptr : Random::Pick(list);
}

// The order of the item's tags decides: the first one that is not marked NeverInBox wins. Null for
// a null item or when every tag is marked.
ItemTag* FirstTagForBoxes(const Item* item) {
    if (!item) return nullptr;
    const auto found =
        std::ranges::find_if(item->tags, [](auto* tag) { return tag->rarity != ItemTagRarity::NeverInBox; });
    return found == item->tags.end() ? nullptr : *found;
}

ItemTag* AnyTag(const Item* item) {
    return item ? PickOrNull(item->tags) : nullptr;
}

} // namespace

// The conversation needs at least one line. With exactly one, this and ItemLocaID give the same
// text.
std::string StoryRequest::MessageLocaID() const {
    return conversation->lines.front().LocaID();
}

std::string StoryRequest::ItemLocaID() const {
    return conversation->lines.back().LocaID();
}

CustomerStory* StoryRequest::Story() const {
    return conversation->parent;
}

StoryCharacter* StoryRequest::MainCharacter() const {
    return Story()->mainCharacter;
}

const BuyInfo& StoryRequest::GetBuyInfo() const {
    return conversation->buyInfo;
}

// A request without a trigger never counts as done.
bool StoryRequest::IsDone() const {
    return doneTrigger && Story()->HasFinished(doneTrigger);
}

bool StoryRequest::CheckIsItemWhatRequestNeeds(const Item* item) const {
    return item && GetBuyInfo().buyType != BuyType::None && GetBuyInfo().IsMetBy(*item);
}

bool StoryRequest::AreItemsInTheShop() const {
    const auto holdsWish = [this](const std::vector<Item*>& items) {
        return std::ranges::any_of(items, [this](const Item* item) { return CheckIsItemWhatRequestNeeds(item); });
    };
    return std::ranges::any_of(Game().boxManager->itemBoxes, [&](const auto& box) { return holdsWish(box->items); }) ||
           std::ranges::any_of(Game().furnitureManager->instancedFurniture,
                               [&](const auto& piece) { return piece && holdsWish(piece->GetAllItems()); });
}

// A request of day 10 with 3 pity days is due from day 13 on. The saturating sum keeps a huge
// waiting time from wrapping round to a day in the past.
bool StoryRequest::IsPitty(int pityDays) const {
    return Game().shopManager->day >= SaturatingAdd(day, pityDays);
}

bool StoryRequest::CheckedToday() const {
    return lastCheck == Game().shopManager->day;
}

Item* StoryRequest::GetItemForBox() const {
    const BuyInfo& wish = GetBuyInfo();
    Item* item = wish.buyType == BuyType::Item ? wish.item : nullptr;
    if (wish.buyType == BuyType::Tag) item = PickOrNull(wish.tag->GetItemsWithTag(true));
    if (wish.buyType == BuyType::ItemGroup) item = PickOrNull(wish.itemGroup->items);
    return item ? item->GetRandomOfItemType() : nullptr;
}

ItemTag* StoryRequest::GetTag() const {
    const BuyInfo& wish = GetBuyInfo();
    switch (wish.buyType) {
    case BuyType::None: return nullptr;
    case BuyType::Tag: return wish.tag;
    // A tag that may not appear in boxes is still better than none, so null is left only for a
    // missing item or one without tags.
    case BuyType::Item: {
        ItemTag* tag = FirstTagForBoxes(wish.item);
        return tag ? tag : AnyTag(wish.item);
    }
    case BuyType::ItemGroup: {
        // The fallback draws an item of its own.
        const auto drawItem = [&wish] { return wish.itemGroup ? PickOrNull(wish.itemGroup->items) : nullptr; };
        ItemTag* tag = FirstTagForBoxes(drawItem());
        return tag ? tag : AnyTag(drawItem());
    }
    }
    return nullptr;
}

void StoryRequest::Describe(Members& members) {
    members("unread", unread);
    members("day", day);
    members("lastCheck", lastCheck);
    members("doneTrigger", doneTrigger);
    members("conversation", conversation);
}

} // namespace gleanwick
