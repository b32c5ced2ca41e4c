/*
 * Plays whole shop days in a loop until the stories are told, once for each side of their choices,
 * and in a second test takes pictures of the events. A day plans an event, buys the story boxes,
 * restocks the furniture, keeps the shop open until it closes and then sleeps. Attend is called
 * throughout to answer whatever window has come up, so that no dialogue, photo or reward holds the
 * day back. The loop ends when IsOver holds or the last day has passed, and the totals are judged
 * after it.
 */
#include "customers/stories/story_request.h"
#include "floor/furniture/furniture.h"
#include "floor/rooms/progression_data.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "support/log_watch.h"
#include "support/shop_stage.h"
#include "support/story_test.h"

namespace gleanwick {
namespace {

constexpr int LastDay = 100;
constexpr int DaysOfNotice = 2;

/// A shopkeeper who lives for the regulars: grants each wish from the day's boxes, buys each story box, and holds an
/// event whenever one has something new to tell. The parameter is the side of every choice that is picked.
class LongAllStories : public StoryTest, public testing::WithParamInterface<int> {
protected:
    // Stories whose main character is Dovuvo count as over even when they are unfinished, so they
    // never keep the loop going.
    static bool IsOver() {
        return std::ranges::all_of(Game().gameDataContainer->stories, [](const CustomerStory* story) {
            return story->IsStoryDone() || story->mainCharacter == StoryCharacter::Parse("Dovuvo");
        });
    }

    // Event stories are left out: a day on which only those are under way counts as a day without
    // a story.
    static bool IsAnyStoryGoing() {
        return std::ranges::any_of(Game().gameDataContainer->stories, [](const CustomerStory* story) {
            return !story->isEventStory && story->WasStarted() && !story->IsStoryDone();
        });
    }

    // Looks at the event's front story alone, so the event needs at least one. Only requirements
    // of the Story type are checked; others are taken as met, and the event may be picked although
    // one of them still holds the conversation back.
    static bool HasSomethingToTell(const GameEvent& event) {
        const StoryConversation* next = event.stories.front()->GetNext();
        return event.IsUnlocked() && next && std::ranges::all_of(next->requirements, [](const StoryRequirement& need) {
                   return need.Type != StoryRequirementType::Story || CustomerStory::Parse(need.Value)->IsStoryDone();
               });
    }

    static void PlanAnEvent() {
        // This spaces the events three days apart: planned on day 1 for day 3, the event blocks
        // planning on days 2 and 3, and day 4 plans the next one for day 6.
        if (Events().HasEventToday() || Events().HasEventTomorrow()) return;
        GameEvent* pick = nullptr;
        for (GameEvent* event : GameEvent::All()) {
            // The event held least often wins; on a tie the strict comparison keeps the earlier
            // one in the list.
            if (HasSomethingToTell(*event) && (!pick || event->TimesHeld() < pick->TimesHeld())) pick = event;
        }
        Events().ScheduleEvent(Shop().day + DaysOfNotice, pick);
    }

    void Restock() {
        for (ItemRenderer* leftover : Stage::Wares()) {
            leftover->Pickup(Customers().Object());
            leftover->Object().Destroy();
        }
        for (const StoryRequest* request : Stories().OpenRequests()) {
            for (const auto& box : Game().boxManager->itemBoxes) {
                for (Item* item : box->items) {
                    if (!request->CheckIsItemWhatRequestNeeds(item)) continue;
                    // The rail is tried only when the table refuses the item; what neither takes
                    // is left out.
                    if (!Goods::TryPut(*item, *table)) Goods::TryPut(*item, *rail);
                }
            }
        }
        // Comes after the wishes, so that ordinary wares do not take their places.
        Stage::Stock(*table, 4);
    }

    /// Reads what is said and takes what is given.
    void Attend() {
        if (Player::Sees("Dialogue/Window")) ReadDialogue(fmt::format("Option{}", GetParam()));
        if (Player::Sees("Dialogue/Photo")) player.Wait(0.5f).Click("Dialogue/Keep");
        if (Player::Sees("EventReward/Close")) player.Click("EventReward/Close");
    }

    void BuyStoryBoxes() {
        // Runs over a copy, so that a purchase that changes the manager's list cannot upset the
        // loop.
        for (const auto& box : std::vector(Game().boxManager->itemBoxes)) {
            if (!box->IsStoryBox() || box->wasBought) continue;
            // The price is added first, so the day's earnings never decide whether a story goes
            // on.
            Shop().AddMoney(box->price);
            ASSERT_TRUE(Game().boxManager->BuyBox(box));
            box->CheckStory();
            player.WaitFor("Dialogue/Window");
            Attend();
            player.WaitUntil([] { return !Game().stateManager->gameState.ContainsState(GameState::Cutscene); });
            player.Click("Phone/Close").Wait(0.5f);
        }
    }

    void KeepShop() {
        Shop().OpenShop();
        for (int frames = 0; !Shop().ShopIsClosed(); ++frames) {
            // At the test's frame time of 1/16 this is 312.5 seconds. Without the limit a customer
            // who never leaves would hang the run.
            ASSERT_LT(frames, 5000) << "the day does not end";
            // Set anew in each frame, so a change of speed made by anything else lasts no longer
            // than that.
            Shop().SetGameSpeed(4);
            if (CustomerRenderer* buyer = Stage::CustomerIn(CustomerState::Buying)) buyer->Click({});
            player.Step();
            Attend();
        }
    }

    // Both are null until the test has put up the furniture, which must happen before the first
    // Restock.
    Furniture* table = nullptr;
    Furniture* rail = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, LongAllStories, testing::Values(1, 2));

TEST_P(LongAllStories, EveryStoryEndsAndEveryEventGivesAllItHas) {
    // The seed has to be set before the shop starts.
    seed = std::uint64_t(GetParam());
    StartShop();
    player.frameTime = 1.0f / 16;
    Customers().settings.maxCustomersInShop = 0;
    table = &Goods::Stand("BanquetTable", {12, 16});
    rail = &Goods::Stand("ClothesRack", {19, 18});

    int daysWithoutAStory = 0;
    while (!IsOver() && Shop().day <= LastDay) {
        SCOPED_TRACE(fmt::format("day {}", Shop().day));
        PlanAnEvent();
        // An ASSERT inside a helper only returns from that helper; this wrapper makes the test
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(BuyStoryBoxes());
        Restock();
        ASSERT_NO_FATAL_FAILURE(KeepShop());
        // Counted after closing time, so the day on which the last story ends is not held against
        // the limit of five.
        if (!IsAnyStoryGoing() && !IsOver()) ++daysWithoutAStory;
        PassDays();
    }

    EXPECT_TRUE(IsOver());
    EXPECT_GE(Shop().day, 50);
    EXPECT_LE(daysWithoutAStory, 5);
    EXPECT_TRUE(Stories().GetAllUnfinishedStoriesWithPhoto().empty());
    EXPECT_TRUE(LoggedLines("Could not find a free event floor cell").empty());
    for (const GameEvent* event : GameEvent::All()) {
        // No next level means that the event's furniture has been unlocked to the end.
        EXPECT_EQ(event->unlockableFurniture->TryGetNextLevel(), nullptr) << event->name;
    }
}

class ShotsOfAllEvents : public StoryTest {};

TEST_F(ShotsOfAllEvents, EachWithItsCast) {
    StartShop();
    player.frameTime = 1.0f / 16;
    for (GameEvent* event : GameEvent::All()) {
        // It has no conversation of its own; the tutorial's screenshots show it.
        if (event->tutorialEvent) continue;
        event->instance->Unlock();
        Events().ScheduleEvent(Shop().day + 1, event);
        PassDays();
        Shop().SetGameSpeed(1);
        Shop().OpenShop();
        ReadDialogue();
        player.Wait(1).Screenshot("event_" + event->name + "_reward");
        player.Click("EventReward/Close").Wait(1).Screenshot("event_" + event->name);
        // Puts the clock at closing time, so that only the customers still inside have to leave
        // before the next event is planned.
        Shop().SetShopTimer(Shop().shopOpenTime);
        Shop().SetGameSpeed(4);
        player.WaitUntil([] { return Shop().ShopIsClosed(); }, 60, "closing time");
    }
}

} // namespace
} // namespace gleanwick
