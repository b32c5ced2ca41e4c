/*
 * Sends chat commands to a connected shop and checks the boxes, visitors and trash that come of
 * them. SetUp loads a shop and then connects, so each test can start with a chat line. Results are
 * read from the live managers, from a fresh save or from the log, and the viewer ids on the
 * objects tell whose command had an effect. The last test uses the plain game fixture instead and
 * counts connections over a whole day with default settings.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/scheduling/customer.h"
#include "engine/io/members.h"
#include "engine/text/world_text.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item_tag.h"
#include "localisation/terms/brin_loca.h"
#include "support/goods.h"
#include "support/twitch_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TwitchViewers : public TwitchTest {
protected:
    void SetUp() override {
        StartShop();
        Connect();
    }

    /// The shop as it is now.
    static const BrinSaveGame& Saved() {
        // Saving first brings the savegame up to date. The reference leads to the save manager's
        // own object, so tests that want to filter a list copy it before they erase anything.
        Game().saveManager->Save();
        return *Game().saveManager->Savegame();
    }

    // Collects the viewer ids in list order and skips things that no viewer caused: viewer 1, a
    // local customer and viewer 2 give {1, 2}. The requires check picks the dot for lists of
    // values and the arrow for lists of pointers, so one helper serves trash, boxes and customers.
    template <class Things>
    static std::vector<std::int64_t> ViewersOf(const Things& things) {
        std::vector<std::int64_t> ids;
        for (const auto& thing : things) {
            if constexpr (requires { thing.twitchUser; }) {
                if (thing.twitchUser) ids.push_back(thing.twitchUser->userid);
            } else {
                if (thing->twitchUser) ids.push_back(thing->twitchUser->userid);
            }
        }
        return ids;
    }

    // Expects the Twitch panel to open by itself, which it does on the first connected evening, so
    // it is good for one call per game.
    void SleepOverIt() {
        Game().shopManager->FinishDay();
        player.Click("TwitchPanel/Close").Click("EndOfDay/Continue");
    }
};

} // namespace

TEST_F(TwitchViewers, TheFirstOrdersOfTheDayArriveNextMorning) {
    GameSettings::Instance().general.Language = BrinLanguage::German;
    // The tag names below are looked up after this call, so the order is written with the German
    // words that the command has to recognise.
    BrinLoca::LanguageChanged();
    const std::vector<ItemTag*> tags = TwitchManager::OrderableTags();
    const auto name = [&](int index) { return BrinLoca::Translate(tags.at(index)->LocaID()); };

    // Of these words the brackets and "nonsense" are skipped, the repeated first tag counts once,
    // and the fourth tag is beyond the limit of three. That leaves tags 0, 1 and 2. The command is
    // also accepted in capitals.
    ViewerSays(1, fmt::format("!BOX [{0}] nonsense {0} {1} {2} {3}", name(0), name(1), name(2), name(3)), "<b>A");
    // Viewer 1 has ordered already, so this second order adds nothing, and four boxes remain for
    // viewers 1 to 4.
    for (const int viewer : {1, 2, 3, 4}) {
        ViewerSays(viewer, "!box");
    }
    ASSERT_THAT(ViewersOf(Manager().itemBoxes), ElementsAre(1, 2, 3, 4));
    const ItemBox& first = *Manager().itemBoxes.front();
    EXPECT_THAT(first.tags, testing::UnorderedElementsAre(tags[0], tags[1], tags[2]));
    // The name's "<" is written as "<lt>", so "<b>A" shows as text and does not turn bold. The
    // invisible marks around it keep the writing direction of a name from spreading to its
    // surroundings.
    EXPECT_EQ(first.seller, "<color=#1E90FF>\u2068<lt>b>A\u2069</color>");
    EXPECT_THAT(first.price, testing::AllOf(testing::Ge(10), testing::Le(19)));

    SleepOverIt();
    ViewerSays(1, "!box");
    // The night emptied the list of orders, so viewer 1 may order again and stands there alone.
    EXPECT_THAT(ViewersOf(Manager().itemBoxes), ElementsAre(1));
    SaveAndReload();
    // Three boxes a day are delivered, so viewer 4's order from the day before is missing.
    EXPECT_THAT(ViewersOf(Game().boxManager->itemBoxes), ElementsAre(1, 2, 3));
}

TEST_F(TwitchViewers, EachViewerVisitsTheOpenShopOnceUpToTheLimit) {
    Settings().maxViewersInStore = 2;
    ViewerSays(1, "!visit");
    // The shop is still closed, so the visit is dropped and not kept for later.
    EXPECT_THAT(ViewersOf(Saved().activeCustomers), IsEmpty());

    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    player.Click("HUD/OpenShop");
    // Viewer 1's second request is ignored, viewer 2 fills the limit of two, and viewer 3 is
    // turned away.
    for (const int viewer : {1, 1, 2, 3}) {
        ViewerSays(viewer, "!visit", "Pobble");
    }
    SaveAndReload();
    auto visitors = Saved().activeCustomers;
    // Ordinary customers are removed from the copy, so that index 0 and 1 below are the two
    // viewers.
    std::erase_if(visitors, [](const auto& customer) { return !customer->twitchUser; });
    ASSERT_THAT(ViewersOf(visitors), ElementsAre(1, 2));
    EXPECT_EQ(visitors[0]->Name, "Pobble");
    // The two viewers have different ids but the same name, and they look the same.
    EXPECT_EQ(ToJson(visitors[0]->visuals).ToText(), ToJson(visitors[1]->visuals).ToText());
}

TEST_F(TwitchViewers, AVisitorsNameIsNeverMarkupInTheLog) {
    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    player.Click("HUD/OpenShop");
    ViewerSays(1, "!visit", "<size=400%>Pobble");
    // Waits for a line with the visitor's name, since the check for markup would pass trivially on
    // a log without one.
    player.WaitUntil([] { return !LoggedLines("Pobble [").empty(); });
    EXPECT_THAT(LoggedLines("<size=400%>"), IsEmpty());
}

TEST_F(TwitchViewers, AVisitorIsNamedAsChatWritesTheNameWhateverItsId) {
    Settings().maxViewersInStore = 2;
    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    player.Click("HUD/OpenShop");
    // In chat tags "\s" means a space, "\:" a semicolon and "\\" a backslash, so the name reads
    // "Ada L;\". Both ids are above 2147483647 and would not fit a signed 32-bit number.
    ServerSays(R"(@color=#1E90FF;display-name=Ada\sL\:\\;user-id=3000000000;room-id=4000000000 )"
               ":ada!ada@host PRIVMSG #shop :!visit");
    player.WaitUntil([] { return Player::Sees("ViewerName"); });
    EXPECT_EQ(Player::Find("ViewerName").Get<WorldText>()->GetText(), "<color=#1E90FF>\u2068Ada L;\\\u2069</color>");
    // The display name is empty, so the visitor takes the login before the "!", here "quiet". The
    // extra spaces must not upset the parsing.
    ServerSays("@display-name=;user-id=3000000001   :quiet!quiet@host   PRIVMSG  #shop   :!visit");

    SaveAndReload();
    auto visitors = Saved().activeCustomers;
    std::erase_if(visitors, [](const auto& customer) { return !customer->twitchUser; });
    ASSERT_THAT(ViewersOf(visitors), ElementsAre(3000000000, 3000000001));
    EXPECT_EQ(visitors[0]->Name, "Ada L;\\");
    EXPECT_EQ(visitors[0]->twitchUser->roomId, 4000000000);
    EXPECT_EQ(visitors[1]->Name, "quiet");
}

TEST_F(TwitchViewers, TrashFollowsItsRulesAndTheDailyLimit) {
    const auto dropped = [] { return LoggedLines("Spawned Twitch Trash").size(); };
    Settings().maxTrashInStore = 3;
    Settings().trashOnlyWhenShopOpen = true;
    ViewerSays(1, "!trash");
    // The shop has not been opened, and the rule above allows trash only while it is open.
    EXPECT_EQ(dropped(), 0u);

    Settings().trashOnlyWhenShopOpen = false;
    Settings().oneTrashPerPerson = true;
    ViewerSays(1, "!Trash");
    ViewerSays(1, "!trash");
    // With one piece per person, the second request of viewer 1 is refused; "!Trash" counts like
    // "!trash".
    EXPECT_EQ(dropped(), 1u);

    Settings().oneTrashPerPerson = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ViewerSays(2, "!trash");
    }
    // One piece lies there already, so two of viewer 2's three attempts reach the limit of three.
    EXPECT_EQ(dropped(), 3u);
    SleepOverIt();
    ViewerSays(3, "!trash");
    SaveAndReload();
    // The limit counts per day: viewer 3's piece lands next morning although the three old ones
    // still lie there.
    EXPECT_THAT(ViewersOf(Saved().trash), testing::UnorderedElementsAre(1, 2, 2, 3));
}

TEST_F(TwitchViewers, SwitchedOffCommandsDoNothing) {
    Settings().enableCommandBox = Settings().enableCommandVisit = Settings().enableCommandTrash = false;
    player.Click("HUD/OpenShop");
    for (const char* command : {"!box", "!visit", "!trash", "!dance"}) {
        ViewerSays(1, command);
    }
    EXPECT_THAT(Manager().itemBoxes, IsEmpty());
    EXPECT_THAT(ViewersOf(Saved().activeCustomers), IsEmpty());
    EXPECT_THAT(ViewersOf(Saved().trash), IsEmpty());
}

using Offline = GameTest;

TEST_F(Offline, WithTheDefaultSettingsAWholeDayOpensNoConnection) {
    // Counted before the shop starts, so that connections opened during loading would show up too.
    const int connectionsBefore = ConnectionsOpened();
    StartShop();
    GameSettings::Instance().SendLogsChanged();
    std::string message;
    Game().twitchManager->StartAuthentication([&](bool, const std::string& text) { message = text; });
    // The callback has run by the time StartAuthentication returns, as the message is read without
    // a frame in between.
    EXPECT_EQ(message, "Can't connect to brindlewood servers.");

    // Quarter-second frames and game speed 4 let a whole day pass in few frames.
    player.Click("HUD/OpenShop").frameTime = 0.25f;
    Game().shopManager->SetGameSpeed(4);
    player.WaitFor("HUD/EndDay", 600).Click("HUD/EndDay").Click("EndOfDay/Continue");
    EXPECT_EQ(Game().shopManager->day, 2);
    // The count is compared after shutdown, so a connection opened on the way out would be noticed
    // as well.
    Shutdown();
    EXPECT_EQ(ConnectionsOpened(), connectionsBefore);
}

} // namespace gleanwick
