#pragma once

#include "customers/stories/story_conversation.h"
#include "customers/stories/story_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// The story of a regular customer or of a calendar event: conversations that happen one after the other.
/// docs/stories.md describes its data file.
class CustomerStory {
public:
    static CustomerStory* Parse(std::string_view name);
    /// Reports the number of finished regulars' stories to the platform.
    static void CheckStoryAchievement();
    static void ResetAll();

    const std::string& AssetName() const { return name; }

    /// Links the conversations to the story.
    void GameStart();
    void QuitGame() { state = {}; }

    /// The first conversation that is not done.
    StoryConversation* GetNext();
    StoryConversation* GetNextConversation(const StoryConversation* conversation);
    bool HasFinished(const StoryConversation* conversation) const;
    bool WasConversationPlayed(const StoryConversation* conversation) const { return HasFinished(conversation); }
    /// Whether the player has seen the line, given that its conversation was played.
    bool WasLinePlayed(const StoryLine& line) const;
    bool WasStarted() const;
    bool IsStoryDone() const { return state.step == StoryState::DoneStep; }

    void ConversationIsDone(StoryConversation& conversation);
    void StoryIsDone();
    void PickedChoice(const StoryLine& line) const;

    void OnNextDay();
    void ShopOpened();
    void BoughtBox();

    /// The main character comes for something that it likes.
    void SpawnCustomer(StoryConversation& conversation) const;
    void SpawnCustomer(std::vector<ItemTag*> tags, StoryConversation& conversation) const;
    void SpawnCustomer(Item& item, StoryConversation& conversation) const;
    void SpawnCustomerTutorial(StoryConversation& conversation, bool clickRequired, bool leaveAfterConversation) const;

    /// Reads the data file, derives all ids and checks the rules that hold within one story.
    void Describe(Members& members);

    std::string name;
    bool isEventStory = false;
    StoryCharacter* mainCharacter = nullptr;
    GameEvent* gameEvent = nullptr;
    std::vector<StoryCharacter*> characters; ///< Everybody else who speaks, apart from the player.
    std::vector<StoryConversation> conversations;
    StoryState state;

private:
    /// Null for a story that is done, which one with nothing left becomes here.
    StoryConversation* NextOrFinish();
};

} // namespace gleanwick
