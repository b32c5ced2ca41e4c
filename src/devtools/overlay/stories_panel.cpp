/*
 * Shows every character's stories and lets a developer play, finish or reset them. For each story
 * the left column has its progress, with the next conversation, its requirements and the goods it
 * needs, and the right column has all its conversations. Both columns start a conversation through
 * Trigger, which picks the action by type. The buttons change the live stories, requirements and
 * events directly, so the effect is visible when the page is drawn again.
 */
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "devtools/cheat_item_manager.h"
#include "devtools/cheat_manager.h"
#include "devtools/gui/gui.h"
#include "devtools/gui/gui_style.h"
#include "engine/base/strings.h"
#include "items/boxes/box_manager.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"

namespace gleanwick {
namespace {

constexpr Color RowBorder{1, 0.1f, 0.57f, 1};
constexpr Color Played{0.66f, 1, 0.7f, 1};
constexpr Color NotPlayed{1, 0.95f, 0.97f, 1};

// Closes the overlay first, then starts the conversation whether or not its requirements are met.
void Trigger(StoryConversation& conversation) {
    CheatManager::Instance->Close();
    switch (conversation.type) {
    case ConversationType::Request: return conversation.MakeRequest();
    case ConversationType::Box: return conversation.MakeBox();
    case ConversationType::Dialogue:
    case ConversationType::BoxDialogue:
        // A character can only be sent in if the shop is open and the story has a main character.
        // Otherwise the dialogue plays at once.
        return Game().shopManager->ShopIsOpen() && conversation.GetStory()->mainCharacter
                   ? conversation.SpawnCharacter()
                   : conversation.Play();
    }
}

// Reports every conversation as done, including those already played, and only then the story as a
// whole.
void Finish(CustomerStory& story) {
    for (StoryConversation& conversation : story.conversations) {
        story.ConversationIsDone(conversation);
    }
    story.StoryIsDone();
}

/// The requirement also wants an event today, so the story's own is started if there is none.
void HoldEventOftenEnough(GameEvent& event, const StoryRequirement& requirement) {
    GameEventManager& calendar = *Game().gameEventManager;
    if (!calendar.HasEventToday()) {
        // Scheduling for the current day and starting the event are separate steps, and both are
        // needed for it to run today.
        calendar.ScheduleEvent(Game().shopManager->day, &event);
        event.instance->StartEvent();
    }
    // A value that isn't a number counts as 0 and so leaves the counter alone. The max only ever
    // raises it: for a needed 5, a counter of 2 becomes 5 and one of 7 stays. It comes after
    // StartEvent, so a change made there is taken into account.
    const int needed = Strings::ParseNumber<int>(requirement.Value).value_or(0);
    event.instance->counter = std::max(event.instance->counter, needed);
}

// Only two types offer a fix: waiting for days, and an event counter if the story has an event.
// The others just show whether they are met.
void ShowRequirement(const CustomerStory& story, StoryRequirement& requirement) {
    Gui::Label("Text", fmt::format("{}: {} (Last Day: {}) => ", EnumName(requirement.Type), requirement.Value,
                                   story.state.day));
    Gui::SameLine();
    Gui::Sign("IsMet", requirement.IsMet(story) ? "✅" : "❌");
    if (requirement.Type == StoryRequirementType::WaitDays) {
        Gui::SameLine();
        // Rewrites the requirement to zero days and leaves the story's last day untouched.
        Gui::Button("Fix", "Fix", [&requirement] { requirement.Value = "0"; });
    } else if (requirement.Type == StoryRequirementType::EventCounter && story.gameEvent) {
        Gui::SameLine();
        Gui::Button("Fix", "Fix", [&] { HoldEventOftenEnough(*story.gameEvent, requirement); });
    }
}

/// `wanted` is an item, a tag or a group.
template <class Wanted>
void ShowNeed(const std::string& words, Wanted* wanted) {
    // The pointer is used unchecked, so the member of buyInfo that belongs to the chosen buyType
    // has to be set.
    Gui::Label("Needs", words + wanted->name);
    Gui::SameLine();
    Gui::Button("Spawn", "Spawn", [wanted] { CheatItemManager::Deliver(Game().boxManager->MakeCheatBox(wanted)); });
}

void ShowNext(const CustomerStory& story, StoryConversation& next) {
    Gui::Label("Status", fmt::format("Next: {} ({})", next.name, EnumName(next.type)));
    for (std::size_t index = 0; index < next.requirements.size(); ++index) {
        // The number in the group's name separates the equally named widgets of several
        // requirements. The body captures index by reference, which relies on Group running it
        // before it returns.
        Gui::Group(fmt::format("Requirement{}", index), [&] { ShowRequirement(story, next.requirements[index]); });
    }
    switch (next.buyInfo.buyType) {
    case BuyType::Item: return ShowNeed("Needs item ", next.buyInfo.item);
    case BuyType::Tag: return ShowNeed("Needs item tags ", next.buyInfo.tag);
    case BuyType::ItemGroup: return ShowNeed("Needs item group ", next.buyInfo.itemGroup);
    case BuyType::None: return;
    }
}

void ShowProgress(const std::string& owner, const Sprite& icon, CustomerStory& story) {
    Gui::Picture("HeaderIcon", icon, 72);
    Gui::SameLine();
    Gui::Label("HeaderTitle", fmt::format("<b>{}</b> - Story: {}", owner, story.AssetName()));

    // GetNext is asked only while the story isn't done. A story without a next conversation is
    // treated like a finished one and offers the reset.
    StoryConversation* next = story.IsStoryDone() ? nullptr : story.GetNext();
    if (!next) {
        // Assigning an empty state puts all of the story's progress back to its defaults.
        Gui::Button("HeaderNext", "Reset", [&story] { story.state = {}; });
        return Gui::Group("CurrentStory", [] { Gui::Label("Status", "Story is finished."); });
    }
    // Captures the pointer by value, since next is a local variable; the story outlives this
    // function and can be held by reference.
    Gui::Button("HeaderNext", "Next", [next] { Trigger(*next); }, {.tint = Theme::Primary});
    Gui::SameLine();
    Gui::Button("FinishStory", "Finish", [&story] { Finish(story); });
    Gui::Group("CurrentStory", [&] { ShowNext(story, *next); });
}

void ShowConversation(StoryConversation& conversation) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetFrameHeight();
    const ImVec2 end{corner.x + ImGui::GetContentRegionAvail().x, corner.y + height};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // The background and border go into the draw list before the text, so the label and the button
    // lie on top of them.
    list.AddRectFilled(corner, end, GuiStyle::Packed(conversation.HasPlayed() ? Played : NotPlayed), 4);
    list.AddRect(corner, end, GuiStyle::Packed(RowBorder), 4);

    ImGui::SetCursorScreenPos({corner.x + ImGui::GetStyle().FramePadding.x, corner.y});
    Gui::Label("Name", fmt::format("{} ({})", conversation.name, EnumName(conversation.type)));
    // Leaves a square as wide as the row is high for the button: in a row 400 wide and 40 high it
    // starts at 360.
    ImGui::SetCursorScreenPos({end.x - height, corner.y});
    Gui::SignButton("Play", "▶", [&conversation] { Trigger(conversation); });
}

void ShowAllConversations(CustomerStory& story) {
    Gui::Group("AllStories", [&story] {
        for (StoryConversation& conversation : story.conversations) {
            // Every row has a "Name" and a "Play", so the conversation's ID names the group that
            // keeps them apart.
            Gui::Group(conversation.conversationID, [&conversation] { ShowConversation(conversation); });
        }
    });
}

void ShowStory(const std::string& owner, const Sprite& icon, CustomerStory& story) {
    Gui::Group(story.AssetName(), [&] {
        Gui::Columns({[&] { ShowProgress(owner, icon, story); }, [&] { ShowAllConversations(story); }});
    });
    Gui::Divider();
}

} // namespace

void ShowStoriesPanel() {
    Gui::Pane("StoriesContainer", {}, [] {
        // Stories are reached through their characters, so a character with several stories
        // appears once for each, with the same name and icon.
        for (const StoryCharacter* character : StoryCharacter::GetAllCharacters()) {
            for (CustomerStory* story : character->stories) {
                ShowStory(character->AssetName(), character->uiSprite, *story);
            }
        }
    });
}

} // namespace gleanwick
