#pragma once

#include <string>

namespace gleanwick {

class CustomerStory;
class Item;
class ItemTag;
class Members;
class StoryCharacter;
class StoryConversation;
struct BuyInfo;

/// A wish on the pinboard. The deliveries favour what it asks for until the story's next conversation was played.
class StoryRequest {
public:
    std::string MessageLocaID() const;
    std::string ItemLocaID() const;
    CustomerStory* Story() const;
    StoryCharacter* MainCharacter() const;
    const BuyInfo& GetBuyInfo() const;
    bool IsDone() const;

    bool CheckIsItemWhatRequestNeeds(const Item* item) const;
    /// In a delivered box or on a piece of furniture.
    bool AreItemsInTheShop() const;
    bool IsPitty(int pityDays) const;
    bool CheckedToday() const;
    /// Both may be null.
    Item* GetItemForBox() const;
    ItemTag* GetTag() const;

    void Describe(Members& members);

    bool unread = true;
    int day = 0;
    int lastCheck = 0; ///< The last day on which the deliveries considered it.
    StoryConversation* doneTrigger = nullptr;
    StoryConversation* conversation = nullptr;
};

} // namespace gleanwick
