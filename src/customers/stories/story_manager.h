#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "core/shop/shop_state.h"
#include "engine/base/event.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gleanwick {

class CustomerStory;
class FakeDialogueCustomer;
class Members;
class StoryConversation;
class StoryRequest;

/// Drives all stories: moves them on overnight, sends their characters in while the shop is open, plays the cut-scene
/// after a story box, and saves their progress, the picked choices and the requests.
class StoryManager : public BrinBehaviour {
public:
    void SceneAwake() override;
    void GameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void QuitGame() override;
    void Describe(Members& members);

    bool HasChoice(const std::string& id) const { return choices.contains(id); }
    void AddChoice(std::string id) { choices.insert(std::move(id)); }

    void CreateRequestFrom(StoryConversation& conversation);
    void DisplayBoxDialogue(CustomerStory& story, StoryConversation& next);

    /// The requests that are not done, oldest first.
    std::vector<StoryRequest*> OpenRequests() const;
    bool HasUnreadRequest() const;
    std::vector<CustomerStory*> GetAllStoriesWaitingForEvent() const;
    std::vector<CustomerStory*> GetAllFinishedStoriesWithPhoto() const;
    std::vector<CustomerStory*> GetAllUnfinishedStoriesWithPhoto() const;

    /// Every request of this game, oldest first.
    std::vector<std::shared_ptr<StoryRequest>> requests;
    Event<StoryConversation&> onConversationWasPlayed;

    Handle<FakeDialogueCustomer> fakeDialogueCustomer;
    Handle<SceneObject> focusPoint;
    float zoomFactorDuringStoryDialogue = 3.5f;

private:
    void OnNextDay();
    void ShopOpened(ShopState state);
    void StartHourlyCheck();
    Routine CheckStoriesEveryHour();
    Routine PlayBoxDialogue(CustomerStory& story, StoryConversation& next);
    void SetStage(CustomerStory& story);

    std::set<std::string> choices;
    RoutineHandle hourlyCheck;
};

} // namespace gleanwick
