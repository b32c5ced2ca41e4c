#include "core/lifecycle/game_data_container.h"
#include "customers/events/game_event.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "engine/io/files.h"
#include "floor/rooms/progression_data.h"
#include "input/camera/camera_movement.h"
#include "items/score/shop_score_manager.h"
#include "play/campaign/shopkeeper.h"
#include "support/floor_test.h"
#include "support/shop_stage.h"

#include <fmt/ranges.h>

namespace gleanwick {
namespace {

constexpr int EarliestEnd = 40;
constexpr int LatestEnd = 120;
constexpr int DaysBetweenRestarts = 12;

/// Something to be reached, and the day on which it was.
struct Milestone {
    std::string kind;
    std::string name;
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
        keeper.Prepare();
        ExpectEverythingInReach();
        const std::size_t goods = Stage::Wares().size();
        keeper.Open();
        keeper.WorkUntil([] { return Shop().ShopIsClosed(); });

        const DayStats& today = Shop().stats;
        EXPECT_GE(today.itemsSold, 8) << "of " << goods;
        if (Shop().day == 2) soldOnDayTwo = today.itemsSold;
        ledger += fmt::format("{:3} {:5} {:6} {:4} {:5} {:5} {:6} {:6} {:6} {:8}  {}\n", Shop().day, goods,
                              today.customers, today.itemsSold, today.moneyReceived, today.moneySpent, Shop().Money(),
                              today.communityPointsReceived, Shop().CommunityPoints(),
                              std::exchange(keeper.recycled, 0), fmt::join(NoteProgress(), " "));
        keeper.GoToBed();
    }

    bool HasEverything() const {
        return !milestones.empty() && std::ranges::none_of(milestones, [](const Milestone& m) { return m.day == 0; });
    }

    int DayOf(std::string_view name) const { return std::ranges::find(milestones, name, &Milestone::name)->day; }

    std::string Report() const {
        std::string text = fmt::format("Seed {}: sold {} on day 2, played {} days, at most {} in a row without news",
                                       seed, soldOnDayTwo, Shop().day - 1, longestLull);
        for (const std::string_view kind : {"rooms", "cards", "stories", "events"}) {
            std::vector<Milestone> reached = milestones;
            std::erase_if(reached, [&](const Milestone& m) { return m.kind != kind; });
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
    std::string ledger = "day goods people sold taken spent  money +points points recycled  news\n";

private:
    static void ExpectEverythingInReach() {
        for (const Handle<Furniture>& piece : Floor().instancedFurniture) {
            EXPECT_TRUE(piece->grids.empty() || piece->IsAccessible()) << piece->ID->name;
        }
    }

    /// Answers what has moved on today.
    std::vector<std::string> NoteProgress() {
        std::vector<std::string> news;
        const auto note = [&](const char* kind, const std::string& name, int steps, bool isReached) {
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
            const bool isTutorial = story->mainCharacter && story->mainCharacter->AssetName() == "Dovuvo";
            if (!isTutorial) note("stories", story->name, int(story->state.done.size()), story->IsStoryDone());
        }
        for (const GameEvent* event : GameEvent::All()) {
            if (!event->tutorialEvent)
                note("events", event->name, event->TimesHeld() > 0 ? 1 : 0, event->TimesHeld() > 0);
        }
        lull = news.empty() ? lull + 1 : 0;
        longestLull = std::max(longestLull, lull);
        return news;
    }

    std::vector<Milestone> milestones;
    std::map<std::string, int> stepsTaken;
    int lull = 0;
};

class LongCampaign : public Campaign, public testing::WithParamInterface<int> {};

TEST_P(LongCampaign, ReachesEverythingInGoodTime) {
    seed = std::uint64_t(GetParam());
    Begin();
    while (!HasEverything() && Shop().day <= LatestEnd) {
        PlayDay();
        if (Shop().day % DaysBetweenRestarts == 0) SaveAndReload().frameTime = 1.0f / 16;
    }
    Files::CreateFolders(GLEANWICK_SHOTS_DIR);
    Files::Write(fmt::format("{}/campaign_{}.txt", GLEANWICK_SHOTS_DIR, seed), ledger);
    fmt::print("{}", Report());

    EXPECT_THAT(DayOf("Gallery"), testing::AllOf(testing::Gt(0), testing::Le(5)));
    EXPECT_TRUE(HasEverything());
    EXPECT_GT(Shop().day, EarliestEnd);
    EXPECT_LE(longestLull, 5);
}

INSTANTIATE_TEST_SUITE_P(, LongCampaign, testing::Range(1, 6), testing::PrintToStringParamName());

using ShotsCampaign = Campaign;

/// Somebody is paying, and is not hidden behind a crowd.
bool IsPicturesque() {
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
    while (Shop().day < 30) {
        PlayDay();
    }
    keeper.Prepare();
    keeper.Open();
    keeper.WorkUntil(
        [] { return Shop().TimeInPercent() > 0.6f || (Shop().TimeInPercent() > 0.2f && IsPicturesque()); });
    Shop().SetGameSpeed(1);
    Game().cameraMovement->SetZoom(14.6f);
    Game().cameraMovement->Focus(Vec2{-1.5f, 16.2f}, true);
    player.MoveTo({960, 40}).Wait(0.6f).Screenshot("campaign_day_30");
}

} // namespace
} // namespace gleanwick
