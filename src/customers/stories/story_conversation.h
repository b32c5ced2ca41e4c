#pragma once

#include "customers/stories/buy_info.h"
#include "customers/stories/story_box.h"
#include "customers/stories/story_line.h"
#include "customers/stories/story_requirement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

enum class ConversationType {
    Dialogue,    ///< The character comes as a customer and talks when served.
    Request,     ///< A wish is pinned to the pinboard overnight.
    Box,         ///< A special box is offered until it is bought.
    BoxDialogue, ///< The cut-scene that follows buying that box.
};

/// One step of a story.
class StoryConversation {
public:
    static StoryConversation* Parse(std::string_view name);
    const std::string& AssetName() const { return name; }

    void GameStart(CustomerStory& story) { parent = &story; }
    CustomerStory* GetStory() const { return parent; }
    /// Logs an error when it is not.
    bool IsValid() const;
    bool HasPlayed() const;
    bool IsSpoken() const { return type == ConversationType::Dialogue || type == ConversationType::BoxDialogue; }

    /// Shows the conversation in the dialogue screen, which calls `SaveChoice` and `Ended`.
    void Play();
    void SaveChoice(const StoryLine& line) const;
    void Ended();

    /// Tests the requirements in order and latches those that are met, each of which restarts the story's day count.
    bool RequirementsAreMet(bool log) const;
    void NextDay();
    void ShopOpened();
    /// Sends the main character in, provided that the shop has what it wishes for.
    void SpawnCharacter();
    void MakeRequest();
    void MakeBox() const;
    void BoughtBox();

    void Describe(Members& members);

    std::string name; ///< The story's name, "_" and the id. Saves and other data files use it.
    std::string conversationID;
    ConversationType type = ConversationType::Dialogue;
    std::vector<StoryRequirement> requirements;
    BuyInfo buyInfo;
    std::optional<StoryBox> box;
    std::vector<StoryLine> lines;
    std::vector<StoryCharacter*> characters; ///< Who takes part: the speakers, in order of appearance.
    CustomerStory* parent = nullptr;
};

/// Names a conversation from another data file, where it is written as the conversation's name.
struct StoryConversationReference {
    StoryConversation* GetConversation() const;
    bool IsValid() const;
    /// False for a reference to nothing.
    bool HasPlayed() const;

    CustomerStory* story = nullptr;
    std::string conversationName;
};

template <>
struct JsonCodec<StoryConversationReference> {
    static Json Write(const StoryConversationReference& reference);
    static void Read(const JsonInput& input, StoryConversationReference& reference);
};

} // namespace gleanwick
