#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "core/shop/shop_state.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

#include <memory>
#include <optional>
#include <vector>

namespace gleanwick {

class GameEvent;
class GameEventInstance;
class ItemTag;
class Members;
class StoryConversation;

/// Keeps the calendar, starts and ends its events overnight and opens today's with the shop.
class GameEventManager : public BrinBehaviour {
public:
    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void GameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void QuitGame() override;

    bool HasEventToday() const { return Today() != nullptr; }
    bool HasEventTomorrow() const { return Tomorrow() != nullptr; }
    GameEventInstance* Today() const { return InstanceIn(0); }
    GameEventInstance* Tomorrow() const { return InstanceIn(1); }
    /// Empty on an ordinary day.
    const std::vector<ItemTag*>& TagsOfToday() const;

    bool HasEventOn(int day) const { return GetEventOn(day) != nullptr; }
    GameEvent* GetEventOn(int day) const;
    /// Null clears the day.
    void ScheduleEvent(int day, GameEvent* event) { shedule[day] = event; }

    /// The wait belongs to this game and ends with it.
    void RewardAfter(const StoryConversation& conversation, const GameEventInstance& event);
    /// Turns the view to the party for its opening, remembering where the player had it.
    void LookAtTheParty();
    /// Once the opening is over, the view glides back to where the player had it.
    void GiveTheViewBack();

    void Describe(Members& members);

    OrderedMap<int, GameEvent*> shedule;
    std::vector<std::shared_ptr<GameEventInstance>> instances;
    /// From the opening of the shop until today's event has given its reward.
    bool rewardIsDue = false;
    float chanceOfCustomerPickingAnEventTag = 0.5f;
    Vec2 focusPoint; ///< Where the camera looks when an event opens.

private:
    struct View {
        Vec2 position;
        float zoom = 0;
    };

    void OnDestroy() override;
    void OnNextDay();
    void StartTodaysEvent() const;
    void ShopOpened(ShopState state);
    Routine ResumeOpening();
    GameEventInstance* InstanceIn(int daysFromToday) const;

    /// The player's view while an opening has turned it to the party.
    std::optional<View> playersView;
};

} // namespace gleanwick
