/*
 * Plays the game from its first day with an automatic shopkeeper and measures how quickly it
 * unfolds: what is reached when, how long nothing new happens and how much money lies idle.
 * PlayDay keeps a fixed order: the boxes are noted before the keeper unpacks them, and the day's
 * figures are read after closing but before bed. NoteProgress turns the state of the game into
 * milestones and news, which feed MiddleGame and the ledger. One test judges these figures for
 * several seeds, the other plays on to day 30 for a picture.
 */
#include "core/lifecycle/game_data_container.h"
#include "customers/events/game_event.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "engine/io/files.h"
#include "floor/rooms/progression_data.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/score/shop_score_manager.h"
#include "play/campaign/shopkeeper.h"
#include "support/floor_test.h"
#include "support/shop_stage.h"

#include <fmt/ranges.h>

#include <deque>
#include <numeric>
#include <optional>
#include <set>

namespace gleanwick {
namespace {

constexpr int EarliestEnd = 40;
constexpr int LatestEnd = 120;
constexpr int DaysBetweenRestarts = 12;
/// The middle game: the till is watched from its first day and through its last, and research must outlast the second.
constexpr int MiddleGameFrom = 10;
constexpr int StillResearchingOn = 40;
constexpr int MiddleGameTo = 60;
/// The boxes of the first days, against which those of day 40 are held.
constexpr int FirstBoxesTill = 3;
/// The till is measured against the takings of this many days.
constexpr int TakingsOver = 5;

/// The price of the cheapest stamp that the research board still offers.
std::optional<int> CheapestStamp() {
    std::optional<int> cheapest;
    for (ProgressionData* card : ProgressionDataList::Instance().lists) {
        // Cards without a progression card or a further level do not count, so an empty answer
        // means that nothing is left to research.
        const ProgressionDataLevel* next = card->HasProgressionCard() ? card->TryGetNextLevel() : nullptr;
        if (next && (!cheapest || next->communityPoints < *cheapest)) cheapest = next->communityPoints;
    }
    return cheapest;
}

/// The figures of the middle game, worked out from the ledger day by day.
struct MiddleGame {
    /// From day 10, the most days' takings that the till held at the end of a day.
    float mostDaysInTill = 0;
    int dayOfMostInTill = 0;
    /// The longest run of days with fewer hearts than the cheapest stamp.
    int longestWaitForStamp = 0;
    int wait = 0;
    bool researchLeftOnDay40 = false;
    /// The longest run of days without news, through day 60.
    int longestLull = 0;
    int lull = 0;
    std::deque<int> takings;
    /// Today's money against the takings of the last days.
    float inTill = 0;

    // Call it once a day, in order and after closing: the runs and the window of takings assume
    // that no day is skipped or noted twice.
    void Note(int day, int money, int taken, int hearts, std::optional<int> cheapest, bool hasNews) {
        takings.push_back(taken);
        if (takings.size() > TakingsOver) takings.pop_front();
        // With takings of 100, 200 and 300 and 500 in the till, perDay is 200 and inTill 2.5.
        // Without any takings inTill is 0, which avoids a division by zero.
        const float perDay = float(std::accumulate(takings.begin(), takings.end(), 0)) / float(takings.size());
        inTill = perDay > 0 ? float(money) / perDay : 0;
        if (day >= MiddleGameFrom && day <= MiddleGameTo && inTill > mostDaysInTill) {
            mostDaysInTill = inTill;
            dayOfMostInTill = day;
        }
        // With the cheapest stamp at 30 and hearts of 10, 20 and 35 on three evenings, wait goes
        // 1, 2, 0. When nothing is left to research there is nothing to wait for, and the run
        // ends.
        wait = cheapest && hearts < *cheapest ? wait + 1 : 0;
        longestWaitForStamp = std::max(longestWaitForStamp, wait);
        if (day == StillResearchingOn) researchLeftOnDay40 = cheapest.has_value();
        // The run goes on counting past day 60 for the ledger, but then no longer raises the
        // longest one.
        lull = hasNews ? 0 : lull + 1;
        if (day <= MiddleGameTo) longestLull = std::max(longestLull, lull);
    }
};

/// Something to be reached, and the day on which it was.
struct Milestone {
    std::string kind;
    std::string name;
    // Stays 0 until the milestone is reached; HasEverything and Report read 0 as never.
    int day = 0;
};

/// The game from its first day, played by the automatic shopkeeper.
class Campaign : public FloorTest {
protected:
    static ShopManager& Shop() { return *Game().shopManager; }

    void Begin() {
        StartShop();
        player.frameTime = 1.0f / 16;
    }

    void PlayDay() {
        SCOPED_TRACE(fmt::format("day {}", Shop().day));
        // Must come before Prepare, which buys boxes and takes the items out of them.
        NoteNewKindsInBoxes();
        keeper.Prepare();
        ExpectEverythingInReach();
        const std::size_t goods = Stage::Wares().size();
        keeper.Open();
        keeper.WorkUntil([] { return Shop().ShopIsClosed(); });

        // Read before GoToBed, which moves on to the next day, so that the figures and the day
        // number belong together.
        const DayStats& today = Shop().stats;
        EXPECT_GE(today.itemsSold, 8) << "of " << goods;
        if (Shop().day == 2) soldOnDayTwo = today.itemsSold;
        const std::vector<std::string> news = NoteProgress();
        const std::optional<int> cheapest = CheapestStamp();
        middle.Note(Shop().day, Shop().Money(), today.moneyReceived, Shop().CommunityPoints(), cheapest, !news.empty());
        // The columns follow the header in ledger. The exchange sets the keeper's count back to
        // zero, so that each row shows its own day's recycling.
        ledger += fmt::format("{:3} {:5} {:6} {:4} {:5} {:5} {:6} {:4.1f} {:6} {:6} {:8} {:8} {:5}  {}\n", Shop().day,
                              goods, today.customers, today.itemsSold, today.moneyReceived, today.moneySpent,
                              Shop().Money(), middle.inTill, today.communityPointsReceived, Shop().CommunityPoints(),
                              cheapest ? std::to_string(*cheapest) : "-", std::exchange(keeper.recycled, 0),
                              middle.lull, fmt::join(news, " "));
        keeper.GoToBed();
    }

    bool HasEverything() const {
        // Before the first day is noted there are no milestones, and none_of over an empty list is
        // true, hence the first check.
        return !milestones.empty() && std::ranges::none_of(milestones, [](const Milestone& m) { return m.day == 0; });
    }

    // The name must have been noted already, since the result of the search is used without a
    // check.
    int DayOf(std::string_view name) const { return std::ranges::find(milestones, name, &Milestone::name)->day; }

    std::string Report() const {
        std::string text = fmt::format("Seed {}: sold {} on day 2, played {} days, at most {} in a row without news",
                                       seed, soldOnDayTwo, Shop().day - 1, longestLull);
        text += fmt::format("\n  from day {}: the till held at most {:.1f} days' takings (day {})", MiddleGameFrom,
                            middle.mostDaysInTill, middle.dayOfMostInTill);
        text +=
            fmt::format("\n  at most {} days in a row with fewer hearts than the cheapest stamp; {} on day {}",
                        middle.longestWaitForStamp,
                        middle.researchLeftOnDay40 ? "research left" : "NOTHING left to research", StillResearchingOn);
        text +=
            fmt::format("\n  through day {}: at most {} days in a row without news", MiddleGameTo, middle.longestLull);
        text += fmt::format("\n  the boxes of day {} offer {} kinds, {} of which no box offered by day {} ({} kinds)",
                            StillResearchingOn, kindsOnDay40, unseenOnDay40, FirstBoxesTill, kindsByDay3.size());
        for (const std::string_view kind : {"rooms", "cards", "stories", "events"}) {
            std::vector<Milestone> reached = milestones;
            std::erase_if(reached, [&](const Milestone& m) { return m.kind != kind; });
            // Unreached milestones have day 0 and so come first, as NEVER; those of the same day
            // keep the order in which they were noted.
            std::ranges::stable_sort(reached, {}, &Milestone::day);
            text += fmt::format("\n  {:8}", kind);
            for (const Milestone& m : reached) {
                text += fmt::format(" {} {}", m.name, m.day > 0 ? std::to_string(m.day) : "NEVER");
            }
        }
        return text + "\n";
    }

    Shopkeeper keeper{player};
    int soldOnDayTwo = 0;
    int longestLull = 0;
    MiddleGame middle;
    std::string ledger = "day goods people sold taken spent  money days +points points cheapest recycled quiet  news\n";

private:
    static void ExpectEverythingInReach() {
        for (const Handle<Furniture>& piece : Floor().instancedFurniture) {
            EXPECT_TRUE(piece->grids.empty() || piece->IsAccessible()) << piece->ID->name;
        }
    }

    /// The kinds of item that the delivered boxes hold, the first time that any box shows them.
    void NoteNewKindsInBoxes() {
        std::set<std::string> offered;
        for (const std::shared_ptr<ItemBox>& box : Game().boxManager->itemBoxes) {
            for (const Item* item : box->items) {
                // Variants count as their parent, so another variant of a known kind is not new.
                const Item* kind = item->parentItem ? item->parentItem : item;
                offered.insert(kind->name);
                if (kindsSeen.insert(kind->name).second) ++newKinds;
            }
        }
        // Today's boxes are already in kindsSeen here, so day 3 itself is included.
        if (Shop().day == FirstBoxesTill) kindsByDay3 = kindsSeen;
        if (Shop().day == StillResearchingOn) {
            kindsOnDay40 = int(offered.size());
            unseenOnDay40 =
                int(std::ranges::count_if(offered, [&](const auto& kind) { return !kindsByDay3.contains(kind); }));
        }
    }

    /// Answers what has moved on today.
    std::vector<std::string> NoteProgress() {
        std::vector<std::string> news;
        if (newKinds > 0) news.push_back(fmt::format("kinds:+{}", std::exchange(newKinds, 0)));
        const auto note = [&](const char* kind, const std::string& name, int steps, bool isReached) {
            // An unknown name starts at 0, so a story with nothing done is no news at first sight,
            // while a room that is unlocked from the start is. The name alone is the key, here and
            // in milestones, so rooms, cards, stories and events must not share one.
            if (std::exchange(stepsTaken[name], steps) != steps) news.push_back(fmt::format("{}:{}", name, steps));
            auto found = std::ranges::find(milestones, name, &Milestone::name);
            Milestone& milestone = found != milestones.end() ? *found : milestones.emplace_back(kind, name);
            if (isReached && milestone.day == 0) milestone.day = Shop().day;
        };
        for (const Handle<Room>& room : Room::GetRooms()) {
            note("rooms", room->Object().name, room->unlocked ? 1 : 0, room->unlocked);
        }
        for (ProgressionData* card : ProgressionDataList::Instance().lists) {
            note("cards", card->name, card->GetSaveGameState(), !card->TryGetNextLevel());
        }
        for (const CustomerStory* story : Game().gameDataContainer->stories) {
            // The tutorial's story and, below, its events get no milestone, so HasEverything does
            // not wait for them.
            const bool isTutorial = story->mainCharacter && story->mainCharacter->AssetName() == "Dovuvo";
            if (!isTutorial) note("stories", story->name, int(story->state.done.size()), story->IsStoryDone());
        }
        for (const GameEvent* event : GameEvent::All()) {
            if (!event->tutorialEvent) note("events", event->name, event->TimesHeld(), event->TimesHeld() > 0);
        }
        lull = news.empty() ? lull + 1 : 0;
        longestLull = std::max(longestLull, lull);
        return news;
    }

    std::vector<Milestone> milestones;
    std::map<std::string, int> stepsTaken;
    std::set<std::string> kindsSeen;
    std::set<std::string> kindsByDay3;
    int newKinds = 0;
    int kindsOnDay40 = 0;
    int unseenOnDay40 = 0;
    int lull = 0;
};

class LongCampaign : public Campaign, public testing::WithParamInterface<int> {};

TEST_P(LongCampaign, ReachesEverythingInGoodTime) {
    seed = std::uint64_t(GetParam());
    Begin();
    // Shop().day is the next day to play. Day 60 is played in any case, to complete the middle
    // game's figures; after that the game goes on until everything is reached, through day 120 at
    // the latest.
    while ((!HasEverything() || Shop().day <= MiddleGameTo) && Shop().day <= LatestEnd) {
        PlayDay();
        // Falls on the mornings of days 12, 24, 36 and so on, so the campaign has to carry on from
        // its own saves. The frame time has to be set again after each reload.
        if (Shop().day % DaysBetweenRestarts == 0) SaveAndReload().frameTime = 1.0f / 16;
    }
    Files::CreateFolders(GLEANWICK_SHOTS_DIR);
    Files::Write(fmt::format("{}/campaign_{}.txt", GLEANWICK_SHOTS_DIR, seed), ledger);
    fmt::print("{}", Report());

    EXPECT_THAT(DayOf("Gallery"), testing::AllOf(testing::Gt(0), testing::Le(5)));
    EXPECT_TRUE(HasEverything());
    EXPECT_GT(Shop().day, EarliestEnd);
    EXPECT_LE(longestLull, 5);
    EXPECT_LE(middle.mostDaysInTill, 5) << "money has nothing to buy on day " << middle.dayOfMostInTill;
    EXPECT_LE(middle.longestWaitForStamp, 3) << "research stalls";
    EXPECT_TRUE(middle.researchLeftOnDay40);
    EXPECT_LE(middle.longestLull, 1) << "two days in a row bring nothing new";
}

// The end of the range is left out: the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(, LongCampaign, testing::Range(1, 6), testing::PrintToStringParamName());

using ShotsCampaign = Campaign;

/// Somebody is paying, and is not hidden behind a crowd.
bool IsPicturesque() {
    // The distance is a straight line in cells: (3, 2) is about 3.6 away and counts, (4, 0) does
    // not.
    const auto isAtCounter = [](const CustomerManager::ActiveCustomer& active) {
        return (active.customer->cell - Game().furnitureManager->counterCell).ToVec2().Length() < 4;
    };
    return Stage::CustomerIn(CustomerState::Buying) &&
           std::ranges::count_if(Game().customerManager->ActiveCustomers(), isAtCounter) <= 2;
}

// docs/shop.png is this picture.
TEST_F(ShotsCampaign, TheShopOnDayThirty) {
    Begin();
    Shop().SetNames("Robin", "The Magpie's Nest");
    Shop().UpdateShopName();
    // Plays days 1 to 29. Day 30 is run step by step below, since PlayDay would go on to closing
    // time and bed.
    while (Shop().day < 30) {
        PlayDay();
    }
    keeper.Prepare();
    keeper.Open();
    // After a fifth of the day it waits for a good moment; after three fifths it takes the shop as
    // it is, so that a picture does not depend on luck.
    keeper.WorkUntil(
        [] { return Shop().TimeInPercent() > 0.6f || (Shop().TimeInPercent() > 0.2f && IsPicturesque()); });
    // WorkUntil leaves the game at speed 4.
    Shop().SetGameSpeed(1);
    Game().cameraMovement->SetZoom(14.6f);
    Game().cameraMovement->Focus(Vec2{-1.5f, 16.2f}, true);
    player.MoveTo({960, 40}).Wait(0.6f).Screenshot("campaign_day_30");
}

} // namespace
} // namespace gleanwick
