#pragma once

#include "customers/looks/customer_look_layer.h"
#include "customers/looks/npc_visual_definition.h"
#include "customers/stories/story_conversation.h"
#include "engine/audio/sound_event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Customer;
class ItemRenderer;

/// Lets a character join or leave an event's cast as the stories go on.
struct OverrideEventParticipation {
    void Describe(Members& members);

    GameEvent* gameEvent = nullptr;
    StoryConversationReference overrideAppearAfter;
    StoryConversationReference overrideHideAfter;
};

/// A named person: a regular with a story, a guest at events, or the player. docs/stories.md describes its data file.
class StoryCharacter {
public:
    static constexpr std::string_view PlayerName = "Player";
    static constexpr std::string_view TutorialHostName = "Dovuvo";

    static const std::vector<StoryCharacter*>& GetAllCharacters();
    static StoryCharacter* Parse(std::string_view name);
    /// Forgets the characters' records and the progress of their stories.
    static void QuitGame();

    const std::string& AssetName() const { return name; }
    std::string LocaID() const { return "StoryCharacters/" + name + "_Name"; }
    std::string DescriptionLocaID() const { return "StoryCharacters/" + name + "_Description"; }
    bool IsPlayer() const { return name == PlayerName; }
    bool IsTutorialHost() const { return name == TutorialHostName; }
    /// The translated names of the character and its partner.
    std::string PhotoCaption() const;

    /// Finds or makes the one customer record that the character keeps for the whole game.
    void InitCustomer();
    bool IsSpawned() const;

    /// The character comes to buy that placed item.
    void SpawnCustomer(ItemRenderer& item, StoryConversation& conversation);
    /// The character buys what it finds.
    void SpawnCustomer(StoryConversation& conversation);
    void SpawnCustomerWithRandomItem(StoryConversation& conversation) { SpawnCustomer(conversation); }
    void SpawnCustomerTutorial(StoryConversation& conversation, bool clickRequired, bool leaveAfterConversation);
    void SpawnAndFindSpaceOnEventFloor();

    void Describe(Members& members);

    std::string name;
    AuthoredText displayName;
    AuthoredText description;
    bool isRealPerson = true;  ///< May walk the shop.
    bool mainCharacter = true; ///< Is drawn from `visuals`, and not from `visualDefinition`.
    Sprite uiSprite;
    Sprite boxSprite;
    Sprite photoSprite;
    StoryConversationReference unlockPhotoAfter;
    StoryCharacter* connectedStory = nullptr; ///< A partner who is named on the photo.
    std::string pronouns = "General/PronounsSheHer";
    CustomerLookLayer visuals;
    std::optional<NpcVisualDefinition> visualDefinition;
    std::vector<ItemTag*> likes;
    SoundEvent voiceSfx;
    SoundEvent voiceIdleSfx;
    std::vector<OverrideEventParticipation> overrideEventParticipations;

    std::shared_ptr<Customer> customer;
    std::vector<CustomerStory*> stories;

private:
    Customer& PrepareToSpawn();
    void ComeToBuy(ItemRenderer* item, StoryConversation& conversation);
};

} // namespace gleanwick
