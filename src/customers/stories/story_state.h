#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Members;
class StoryConversation;

/// The saved progress of one story.
struct StoryState {
    static constexpr std::string_view DoneStep = "Done";

    std::string ToString() const;
    void Describe(Members& members);

    std::string step; ///< The id of the last conversation that was done, or `DoneStep`.
    int day = 1;      ///< Of the last progress.
    std::vector<StoryConversation*> done;
    std::vector<bool> requirements; ///< One latch for each requirement of the next conversation.
};

} // namespace gleanwick
