// Reading a story's data file: what is written in it, what follows from that, and the rules within one story.

#include "customers/events/game_event.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "engine/base/strings.h"
#include "engine/io/members.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <set>

namespace gleanwick {
namespace {

/// An unbought story box is on offer for up to this many days, and buying it must not count for the next one.
constexpr int DaysBetweenBoxes = 3;

/// Ids are joined with "_", so they must not hold one.
bool IsId(std::string_view text) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII. An empty text is no id.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter); });
}

// Ignores null and duplicates, and so keeps the order of first appearance.
void AddOnce(std::vector<StoryCharacter*>& list, StoryCharacter* character) {
    if (character && std::ranges::count(list, character) == 0) list.push_back(character);
}

// Adds up the WaitDays requirements: "1" and "2" give 3. A value that is no number counts as 0, as
// do other kinds of requirement, and the sum saturates instead of overflowing.
int DaysWaitedFor(const StoryConversation& conversation) {
    int days = 0;
    for (const auto& [type, value] : conversation.requirements) {
        if (type == StoryRequirementType::WaitDays) {
            days = SaturatingAdd(days, Strings::ParseNumber<int>(value).value_or(0));
        }
    }
    return days;
}

/// Completes and checks the conversations of a story that has just been read, first to last.
class StoryCompleter {
public:
    StoryCompleter(CustomerStory& read, const Members& file) : story(read), members(file) {}

    void Run() {
        for (index = 0; index < story.conversations.size(); ++index) {
            // Set before CompleteLines, which builds the ids of the lines from it. Conversation
            // "b2" of story "Oak" becomes "Oak_b2".
            Current().name = story.name + "_" + Current().conversationID;
            Check(ids.insert(Current().conversationID).second, "id", "is used twice");
            CompleteLines();
            CheckOptions();
            if (Current().type == ConversationType::Request) CompleteRequest();
            if (Current().type == ConversationType::Box) CompleteBox();
            Check(Current().type != ConversationType::BoxDialogue || Follows(ConversationType::Box), "type",
                  "a BoxDialogue must follow a Box");
        }
    }

private:
    StoryConversation& Current() const { return story.conversations[index]; }

    // The test of index comes first, since index - 1 would wrap round for the first conversation.
    bool Follows(ConversationType type) const { return index > 0 && story.conversations[index - 1].type == type; }

    bool IsFollowedBy(ConversationType type) const {
        return index + 1 < story.conversations.size() && story.conversations[index + 1].type == type;
    }

    // Puts the position in front of the member, so a problem in the third conversation is reported
    // at, say, "conversations[2].type".
    void Check(bool holds, std::string_view member, std::string_view problem) const {
        members.Check(holds, fmt::format("conversations[{}].{}", index, member), problem);
    }

    void CheckLine(bool holds, std::size_t line, std::string_view member, std::string_view problem) const {
        Check(holds, fmt::format("lines[{}].{}", line, member), problem);
    }

    void CompleteLines() {
        StoryConversation& conversation = Current();
        for (std::size_t i = 0; i < conversation.lines.size(); ++i) {
            StoryLine& line = conversation.lines[i];
            const bool isOption = line.Type == StoryLineType::Choice;
            CheckLine(conversation.IsSpoken() || line.Type == StoryLineType::Text, i, "choice",
                      "only spoken conversations have choices");
            line.StoryID = story.name;
            line.conversationID = conversation.conversationID;
            // The third line of "Oak_b2" gets the id "3" and the full id "Oak_b2_3", while an
            // option "a" there gets "Oak_b2_a". Moving a plain line changes its id, and moving an
            // option does not.
            line.lineID = isOption ? line.ChoiceChar : std::to_string(i + 1);
            line.locaLineID = conversation.name + "_" + line.lineID;
            // Options are collected as the lines go by. An answer can therefore only find one that
            // stands earlier, in this conversation or in a former one.
            if (isOption) CheckLine(options.insert(line.UniqueID()).second, i, "choice", "is used twice");
            if (line.Type == StoryLineType::ChoiceAnswer) CompleteAnswer(line, i);

            // Without a "who", an option is spoken by the player and other lines by the main
            // character. The story of an event has no main character, so its other lines must name
            // their speaker.
            if (!line.Character)
                line.Character = isOption ? StoryCharacter::Parse(StoryCharacter::PlayerName) : story.mainCharacter;
            CheckLine(line.Character != nullptr, i, "who", "is missing, and the story has no main character");
            AddOnce(conversation.characters, line.Character);
            // The story's own list holds just the guests. The main character and the player are
            // left out of it, though the conversation's list includes them.
            if (line.Character != story.mainCharacter && !line.Character->IsPlayer()) {
                AddOnce(story.characters, line.Character);
            }
        }
    }

    void CompleteAnswer(StoryLine& line, std::size_t i) const {
        std::string& option = line.choiceRequirementLine;
        // Ids hold no "_", so one in the text means that the conversation is named too. In
        // "Oak_b2", both "a" and "b2_a" become "Oak_b2_a", and "b1_a" reaches back to "Oak_b1_a".
        option = (Strings::Contains(option, "_") ? story.name : Current().name) + "_" + option;
        CheckLine(options.contains(option), i, "after", "names no earlier choice");
    }

    void CheckOptions() const {
        const std::vector<StoryLine>& lines = Current().lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].Type != StoryLineType::Choice) continue;
            CheckLine(lines[i].unlocks.empty(), i, "unlocks", "would act before the player has chosen");
            CheckLine(i + 1 < lines.size() && lines[i + 1].Type == StoryLineType::Choice, i, "choice",
                      "options come in adjacent pairs");
            ++i;
        }
    }

    void CompleteRequest() const {
        StoryConversation& request = Current();
        Check(story.mainCharacter != nullptr, "type", "a Request needs a main character");
        Check(request.buyInfo.buyType != BuyType::None, "buyInfo", "is missing");
        Check(request.lines.size() == 2, "lines", "a Request has two: the message and the wanted thing");
        Check(IsFollowedBy(ConversationType::Dialogue), "type", "a Dialogue must follow a Request");
        // The file writes both as plain lines, and their position decides what they are: first the
        // message, then the wanted thing.
        request.lines.front().Type = StoryLineType::Request;
        request.lines.back().Type = StoryLineType::RequestItem;

        // The Dialogue that follows is the one that fulfils the request, so both must wish for the
        // same. It may leave its buyInfo out and then takes over the request's, but one that it
        // states has to be equal.
        BuyInfo& fulfilled = story.conversations[index + 1].buyInfo;
        if (fulfilled.buyType == BuyType::None) fulfilled = request.buyInfo;
        Check(fulfilled == request.buyInfo, "buyInfo", "differs from that of the Dialogue after it");
    }

    void CompleteBox() const {
        StoryConversation& offer = Current();
        Check(!story.isEventStory, "type", "an event's story has no Box");
        Check(offer.lines.size() == 1, "lines", "a Box has one: the message");
        Check(IsFollowedBy(ConversationType::BoxDialogue), "type", "a BoxDialogue must follow a Box");
        Check(DaysToNextBox() >= DaysBetweenBoxes, "type", "the next Box must wait at least 3 days");
        offer.lines.front().Type = StoryLineType::Box;
        // The box gets its identity from the conversation that offers it. Its locaID needs the
        // line's full id, so CompleteLines must have run before.
        offer.box->name = offer.name;
        offer.box->connectedStory = &story;
        offer.box->conversationID = offer.conversationID;
        offer.box->locaID = offer.lines.front().LocaID();
    }

    // Counts the waits of the steps after this box, including that of the next Box itself. If a
    // Dialogue waits 1 day and the Box after it 2, the result is 3, which is just enough.
    int DaysToNextBox() const {
        int days = 0;
        for (std::size_t i = index + 1; i < story.conversations.size(); ++i) {
            days = SaturatingAdd(days, DaysWaitedFor(story.conversations[i]));
            if (story.conversations[i].type == ConversationType::Box) return days;
        }
        // No other Box follows, so the result is the smallest that passes the check.
        return DaysBetweenBoxes;
    }

    CustomerStory& story;
    const Members& members;
    std::size_t index = 0;
    std::set<std::string> ids;
    // Full ids of the options read so far, kept for the whole story and not cleared between
    // conversations.
    std::set<std::string> options;
};

} // namespace

void StoryLine::Describe(Members& members) {
    members("who", Character);
    members("choice", ChoiceChar);
    members("after", choiceRequirementLine);
    translations.DescribeLanguages(members);
    Text = translations.English();

    GameEvent* unlocked = nullptr;
    members("unlocks", unlocked);
    // An event named in the file becomes the line's one unlock. Without it the list stays as it
    // was.
    if (unlocked) unlocks = {{UnlockType::Event, unlocked}};

    if (members.Has("after")) Type = StoryLineType::ChoiceAnswer;
    if (members.Has("choice")) {
        // Overrides the type that "after" may have set, and a line with both is reported below.
        Type = StoryLineType::Choice;
        // IsId refuses an empty text, so front() is only reached when there is a letter to look
        // at. Starting with a letter keeps an option's id apart from the numbers that other lines
        // get.
        members.Check(IsId(ChoiceChar) && std::isalpha(static_cast<unsigned char>(ChoiceChar.front())), "choice",
                      "must be letters and digits, and start with a letter");
        members.Check(!members.Has("after"), "after", "an option is always offered");
    }
}

void StoryConversation::Describe(Members& members) {
    members("id", conversationID);
    members.Check(IsId(conversationID) && conversationID != StoryState::DoneStep, "id",
                  "must be letters and digits, and not \"Done\"");
    members("type", type);
    members("requirements", requirements);
    // BoughtBox plays the BoxDialogue straight away without asking for its requirements, so they
    // would have no effect there.
    members.Check(type != ConversationType::BoxDialogue || requirements.empty(), "requirements",
                  "a BoxDialogue does not wait");
    members("buyInfo", buyInfo);
    members("box", box);
    // Compares both ways: a Box without "box" is reported, and so is a "box" in any other type.
    members.Check(box.has_value() == (type == ConversationType::Box), "box", "belongs to every Box, and only there");
    members("lines", lines);
}

void CustomerStory::Describe(Members& members) {
    members("mainCharacter", mainCharacter);
    members("gameEvent", gameEvent);
    isEventStory = gameEvent != nullptr;
    // Both sides are booleans, so this fails when both members are given and also when neither is.
    members.Check(isEventStory != (mainCharacter != nullptr), "mainCharacter",
                  "exactly one of mainCharacter and gameEvent is needed");
    members("conversations", conversations);
    members.Check(!conversations.empty(), "conversations", "must not be empty");
    GameStart();
    // Runs when all conversations have been read, because the rules look at the neighbours of a
    // step, and lines without a speaker fall back on the main character.
    StoryCompleter(*this, members).Run();
}

} // namespace gleanwick
