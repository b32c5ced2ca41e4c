/*
 * Moves a story through its conversations and brings its main character into the shop for them.
 * Progress lives in the story's state: a finished conversation joins the done list, and the first
 * one not on that list is next. Daily events such as a new day or the shop opening are passed to
 * that next conversation alone. Once none is left, the step is set to a closing mark and the
 * platform's count of finished stories is refreshed.
 */
#include "customers/stories/customer_story.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_manager.h"
#include "engine/base/random.h"
#include "floor/furniture/furniture_manager.h"
#include "items/catalogue/item.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

CustomerStory* CustomerStory::Parse(std::string_view name) {
    return Game().gameDataContainer->stories.Find(name);
}

// Counts afresh over all stories instead of adding one, so calling it again does no harm. Event
// stories, stories without a main character and those of a tutorial host are left out.
void CustomerStory::CheckStoryAchievement() {
    const auto completed = std::ranges::count_if(Game().gameDataContainer->stories, [](const CustomerStory* story) {
        return !story->isEventStory && story->mainCharacter && !story->mainCharacter->IsTutorialHost() &&
               story->IsStoryDone();
    });
    PlatformIntegration::Instance().SetStatistic("StoriesCompleted", static_cast<int>(completed));
}

// Besides the progress this empties the story lists of characters and events, which stay empty
// until LinkStoryAssets fills them again.
void CustomerStory::ResetAll() {
    Log::Info("ResetAll CustomerStory");
    for (CustomerStory* story : Game().gameDataContainer->stories) {
        if (story->mainCharacter) story->mainCharacter->stories.clear();
        if (story->gameEvent) story->gameEvent->stories.clear();
        story->state = {};
    }
}

void CustomerStory::GameStart() {
    for (StoryConversation& conversation : conversations) {
        conversation.GameStart(*this);
    }
}

// Where the story stands

StoryConversation* CustomerStory::GetNext() {
    // Searches by what is missing from the done list, not by the last one played. If the first and
    // third of three are done, the second is returned.
    const auto next = std::ranges::find_if(conversations, [this](const auto& each) { return !HasFinished(&each); });
    return next == conversations.end() ? nullptr : &*next;
}

StoryConversation* CustomerStory::GetNextConversation(const StoryConversation* conversation) {
    // Compares each predecessor, starting at index 1, so the last conversation, an unknown one and
    // an empty list all lead to null.
    for (std::size_t i = 1; i < conversations.size(); ++i) {
        if (&conversations[i - 1] == conversation) return &conversations[i];
    }
    return nullptr;
}

bool CustomerStory::HasFinished(const StoryConversation* conversation) const {
    // The done list holds addresses of elements in conversations, so that vector must not grow or
    // be reordered while progress is kept.
    return std::ranges::find(state.done, conversation) != state.done.end();
}

// Plain text counts as seen, a box or request never does. An answer depends on the choice it
// belongs to, while the remaining types look for their own id among the saved choices.
bool CustomerStory::WasLinePlayed(const StoryLine& line) const {
    switch (line.Type) {
    case StoryLineType::Text: return true;
    case StoryLineType::Box:
    case StoryLineType::Request: return false;
    case StoryLineType::ChoiceAnswer: return Game().storyManager->HasChoice(line.choiceRequirementLine);
    default: return Game().storyManager->HasChoice(line.UniqueID());
    }
}

// Conversations that are not spoken are skipped, so finishing one of those does not yet start the
// story.
bool CustomerStory::WasStarted() const {
    const auto first = std::ranges::find_if(conversations, &StoryConversation::IsSpoken);
    return first != conversations.end() && HasFinished(&*first);
}

// Moving on

void CustomerStory::ConversationIsDone(StoryConversation& conversation) {
    state.day = Game().shopManager->day;
    state.step = conversation.conversationID;
    // Emptied so that nothing recorded up to here carries over into the next conversation.
    state.requirements.clear();
    // An event story is logged under its event, a regular one under its main character, and one
    // without either under its own name.
    const std::string_view owner = isEventStory ? gameEvent->name : mainCharacter ? mainCharacter->name : name;
    Log::Info("[STORY] {}: Story: {} -  {} is done. State: {}", owner, name, conversation.conversationID,
              state.ToString());

    // A repeated call does not list the conversation twice. The entry is made before the event is
    // raised, so listeners already find it finished and GetNext moves past it.
    if (!HasFinished(&conversation)) state.done.push_back(&conversation);
    Game().storyManager->onConversationWasPlayed.Raise(conversation);
    if (!GetNext()) StoryIsDone();
}

void CustomerStory::StoryIsDone() {
    // Replaces the conversation id that ConversationIsDone stored. It has to come before the
    // achievement check, which asks IsStoryDone and would otherwise miss this story.
    state.step = StoryState::DoneStep;
    Log::Info("[STORY] Story: {} -  is done!. State: {}", name, state.ToString());
    CheckStoryAchievement();
}

// Saves the same id that WasLinePlayed looks up later.
void CustomerStory::PickedChoice(const StoryLine& line) const {
    Game().storyManager->AddChoice(line.UniqueID());
    Log::Info("Saved choice {}", line.UniqueID());
}

// A story can run out of conversations without being marked, for example when it has none at all.
// The first call then closes it, and later calls stop at the first test.
StoryConversation* CustomerStory::NextOrFinish() {
    if (IsStoryDone()) return nullptr;
    StoryConversation* next = GetNext();
    if (!next) StoryIsDone();
    return next;
}

void CustomerStory::OnNextDay() {
    if (StoryConversation* next = NextOrFinish()) next->NextDay();
}

void CustomerStory::ShopOpened() {
    if (StoryConversation* next = NextOrFinish()) next->ShopOpened();
}

void CustomerStory::BoughtBox() {
    if (StoryConversation* next = NextOrFinish()) next->BoughtBox();
}

// Sending the main character in

void CustomerStory::SpawnCustomer(StoryConversation& conversation) const {
    if (!mainCharacter) return;
    // Box dialogues, and characters without likes, come without a particular item in mind.
    if (conversation.type == ConversationType::BoxDialogue || mainCharacter->likes.empty()) {
        return mainCharacter->SpawnCustomer(conversation);
    }
    SpawnCustomer(mainCharacter->likes, conversation);
}

// The tags are taken by value because they are shuffled here; the character's own likes keep their
// order. The first tag in the shuffled order with a placed item decides.
void CustomerStory::SpawnCustomer(std::vector<ItemTag*> tags, StoryConversation& conversation) const {
    if (!mainCharacter) return;
    Random::Shuffle(tags);
    for (const ItemTag* tag : tags) {
        if (ItemRenderer* placed = Game().furnitureManager->FindItemRenderer(tag)) {
            return mainCharacter->SpawnCustomer(*placed, conversation);
        }
    }
    Log::Warning("[STORY] {}: No items that this customer likes exist in the store. They will now buy a random item.",
                 name);
    mainCharacter->SpawnCustomerWithRandomItem(conversation);
}

// Any placed variant will do. If there is none nobody comes, unlike the overload for tags, which
// falls back to a random item.
void CustomerStory::SpawnCustomer(Item& item, StoryConversation& conversation) const {
    if (!mainCharacter) return;
    for (const Item* variant : item.GetAllItemsOfType()) {
        if (ItemRenderer* placed = Game().furnitureManager->FindItemRenderer(variant)) {
            return mainCharacter->SpawnCustomer(*placed, conversation);
        }
    }
    Log::Info("[STORY] {}: Item {} is not in the store. Cant spawn customer", name, item.ID);
}

void CustomerStory::SpawnCustomerTutorial(StoryConversation& conversation, bool clickRequired,
                                          bool leaveAfterConversation) const {
    if (mainCharacter) mainCharacter->SpawnCustomerTutorial(conversation, clickRequired, leaveAfterConversation);
}

} // namespace gleanwick
