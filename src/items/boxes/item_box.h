#pragma once

#include "engine/base/handle.h"
#include "items/catalogue/box_message.h"
#include "platform/twitch/twitch_user.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

class BoxRenderer;
class CustomerStory;
class Item;

/// A delivered box: first an offer on the phone, then, once bought, a piece on the shop floor until it is empty.
class ItemBox {
public:
    std::uint32_t gameID = 0;
    int day = 0;
    /// The first is taken out next.
    std::vector<Item*> items;
    std::string seller;
    int price = 0;
    std::optional<BoxMessageData> message = BoxMessageData{};
    std::vector<ItemTag*> tags;
    bool wasBought = false;
    bool closed = true;
    /// The story that sent the box, if one did.
    CustomerStory* story = nullptr;
    std::string conversation;
    /// The name of the box's picture.
    std::string visual;
    /// The chance that a recent offer is kept through the night.
    float deletionChance = 0.6f;
    Handle<BoxRenderer> renderer;
    std::optional<TwitchUser> twitchUser;

    ItemBox() = default;
    /// A box of totally random items. The item count excludes its upper bound.
    ItemBox(int minItems, int maxItems, int boxPrice, std::string picture);
    /// A themed box that costs a share of what its items are worth.
    ItemBox(int minItems, int maxItems, const std::vector<ItemTag*>& themes, float pricePercentage,
            std::string picture);
    /// A free box of these items. Without a picture it has no seller either.
    ItemBox(std::vector<Item*> contents, std::string picture);
    explicit ItemBox(std::vector<Item*> contents);

    /// The next item, or null.
    Item* GetItemAndRemove();
    void PutBackItem(Item& item);
    bool ShouldBeDeleted() const;
    bool IsStoryBox() const { return story != nullptr; }
    /// Tells the story that its box was bought.
    void CheckStory() const;
    void SetAsTwitchBox(const TwitchUser& user) { twitchUser = user; }

    void Describe(Members& members);

private:
    void Init(const std::vector<ItemTag*>& themes = {});
};

} // namespace gleanwick
