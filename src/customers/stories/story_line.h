#pragma once

#include "customers/stories/authored_text.h"

#include <string>
#include <vector>

namespace gleanwick {

class GameEvent;
class StoryCharacter;

enum class StoryLineType { Text, Box, Request, Choice, RequestItem, ChoiceAnswer };

enum class UnlockType { None, Event };

/// What the player gains by reading a line.
struct StoryLineUnlock {
    void UnlockNow() const;

    UnlockType type = UnlockType::None;
    GameEvent* gameEvent = nullptr;
};

/// One line of a conversation. Its ids are derived from where it stands in its story.
struct StoryLine {
    std::string LocaID() const { return sheetName + "/" + locaLineID; }
    /// What a picked choice is saved under.
    const std::string& UniqueID() const { return locaLineID; }
    void StoryLinePlayed() const;

    /// Reads what the data file says; the story then derives the rest.
    void Describe(Members& members);

    StoryLineType Type = StoryLineType::Text;
    StoryCharacter* Character = nullptr;
    std::string sheetName = "Stories";
    std::string StoryID;
    std::string conversationID;
    std::string lineID;     ///< A choice's own id, else the line's number.
    std::string locaLineID; ///< The three ids above, joined by "_".
    std::string Text;       ///< The fallback for the term.
    std::string ChoiceChar;
    std::string choiceRequirementLine; ///< The choice that an answer needs.
    std::vector<StoryLineUnlock> unlocks;
    AuthoredText translations;
};

} // namespace gleanwick
