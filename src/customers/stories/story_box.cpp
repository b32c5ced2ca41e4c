/*
 * Turns the recipe of a special box into a real one among the box manager's offers. The contents
 * are drawn anew at each spawn from fixed items, themed items and random ones. A box tied to a
 * story is sent by its main character and carries a message and the conversation's id, while one
 * without a story has neither sender nor message.
 */
#include "customers/stories/story_box.h"

#include "core/lifecycle/game_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_factory.h"
#include "items/catalogue/item_tag.h"

namespace gleanwick {

std::vector<Item*> StoryBox::DrawItems() const {
    std::vector<Item*> items;
    const auto append = [&items](const std::vector<Item*>& more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    for (Item* item : itemsInBox) {
        // The recipe names a kind of item; the box gets a random variant of it.
        items.push_back(item->GetRandomOfItemType());
    }
    // The upper bound is excluded, so {1, 3} draws 1 or 2 themed items.
    const int themed = Random::Range(additionalItemsFromTags.x, additionalItemsFromTags.y);
    if (themed > 0) append(ItemFactory::GetItemsWithTagsWithRarityWeight(itemTagsInBox, themed));
    const int others = Random::Range(additionalRandomItems.x, additionalRandomItems.y);
    if (others > 0) append(ItemFactory::GetTotallyRandomItemsWithRarityWeight(others));

    // Runs after all three sources have added their share, so it covers every item. What it
    // removes is not replaced, and the box may hold fewer items than were drawn.
    std::erase_if(items, [](const Item* item) {
        if (!item->IsLoaded) Log::Error("Story Box creation: {} is not loaded and therefore not allowed!", item->ID);
        return !item->IsLoaded;
    });
    return items;
}

void StoryBox::SpawnBox() const {
    const StoryCharacter* sender = connectedStory ? connectedStory->mainCharacter : nullptr;
    // A story without a main character has nobody to send the box, so none appears.
    if (connectedStory && !sender) return;

    Log::Info("Spawning special box {}", name);
    BoxManager& manager = *Game().boxManager;
    std::vector<Item*> items = DrawItems();
    const std::string picture = sender ? std::string(sender->boxSprite.Name()) : manager.GetRandomBoxVisual();
    auto box = std::make_shared<ItemBox>(std::move(items), picture);
    box->tags = itemTagsInBox;
    box->price = price;
    box->message.reset();
    if (sender) {
        box->message = BoxMessageData{.story = locaID};
        box->seller = sender->name;
        box->story = connectedStory;
        box->conversation = conversationID;
    }
    manager.itemBoxes.push_back(std::move(box));
}

void StoryBox::Describe(Members& members) {
    members("itemsInBox", itemsInBox);
    members("itemTagsInBox", itemTagsInBox);
    members("additionalItemsFromTags", additionalItemsFromTags);
    members("additionalRandomItems", additionalRandomItems);
    members("price", price);
    members.Check(price >= 0, "price", "must not be negative");
    // Themed items are picked by tag, so asking for some without giving a tag is refused.
    members.Check(additionalItemsFromTags == Vec2i{} || !itemTagsInBox.empty(), "itemTagsInBox", "is missing");
    // Only the lower bounds count, because a range such as {0, 3} may draw 0. One fixed item or a
    // lower bound of 1 is enough.
    members.Check(!itemsInBox.empty() || additionalItemsFromTags.x > 0 || additionalRandomItems.x > 0, "itemsInBox",
                  "the box could be empty");
}

} // namespace gleanwick
