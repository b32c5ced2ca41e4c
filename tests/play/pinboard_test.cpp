/*
 * Plays the pinboard in a story shop by mouse and gamepad: events are planned on days, histories
 * read, photos pinned, and pages gone into and out of. The tests reach the board through the
 * clicks, drags and keys of a simulated player, then compare what the screen shows with the state
 * of events, stories, sounds and the save. Several reload the game midway, so that what they check
 * afterwards must have come through the save. The last tests only take pictures of an empty and a
 * busy board.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "customers/stories/story_request.h"
#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/text.h"
#include "engine/devices/input_action.h"
#include "input/actions/brin_input.h"
#include "localisation/terms/locale.h"
#include "support/story_test.h"
#include "ui/screens/pinboard/photo_collection.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

class PinboardTest : public StoryTest {
protected:
    Player& OpenPinboard() { return player.Click("WallPinboard/Board"); }
    // Goes by the hands in use at the moment of the call, so a test that switches device gets the
    // matching button without saying so.
    Player& Back() {
        return player.UsedHands() == Hands::Gamepad ? player.PressPad("buttonEast") : player.Press("Escape");
    }
    Player& DragOnto(const std::string& card, const std::string& day) {
        return player.Drag(Player::PixelOf(Player::Find(card)), Player::PixelOf(Player::Find(day)));
    }

    // Ends each conversation without playing it. The loop stops only because ending one moves
    // GetNext on, until it returns null.
    static void TellTheWholeStory() {
        while (StoryConversation* next = Story().GetNext()) {
            next->Ended();
        }
    }

    // Collects the terms rather than the shown words, so that the checks hold whatever the wording
    // of a line is.
    static std::vector<std::string> TermsBelow(std::string_view path) {
        std::vector<std::string> terms;
        for (const Locale* text : Player::Find(path).GetAllInChildren<Locale>()) {
            terms.push_back(text->Term);
        }
        return terms;
    }
};

class UsingThePinboard : public PinboardTest, public testing::WithParamInterface<Hands> {
protected:
    void SetUp() override {
        StartStoryShop();
        player.Use(GetParam());
    }

    // With the gamepad there is no bin to click: the day is pointed at and the west button
    // pressed. The mouse clicks the day's own bin.
    void Delete(const std::string& day) {
        GetParam() == Hands::Gamepad ? player.PointAt(day).PressPad("buttonWest") : player.Click(day + "/Delete");
    }
};

// Day 1 is today in a new shop, so of the days 1, 4 and 7 clicked below, the first is refused. Day
// 4 is deleted again, which leaves day 7 alone for the overview and the save.
TEST_P(UsingThePinboard, ChooseAnEventAndThenItsDay) {
    OpenPinboard().Click("MainPage/Calendar").Click("Events/TeaParty").Click("Days/Day3");
    EXPECT_FALSE(Events().HasEventOn(3)) << "it is locked";
    Back();
    EXPECT_FALSE(Player::Sees("MainPage/New"));
    Back();
    ASSERT_EQ(State(), GameState::Game);

    TeaParty().instance->Unlock();
    OpenPinboard();
    EXPECT_TRUE(Player::Sees("MainPage/New") && Player::Sees("Upcoming/NoEvent"));
    player.Click("MainPage/Calendar").Click("Events/TeaParty");
    EXPECT_TRUE(Player::Sees("Day2/Planned")) << "the preview";
    // With an event chosen, going back only drops the choice; the calendar stays open, as the next
    // clicks on it need.
    Back();
    EXPECT_FALSE(Player::Sees("Day2/Planned"));
    // The event is chosen anew before each day, refused or not.
    for (const char* day : {"Days/Day1", "Days/Day4", "Days/Day7"}) {
        player.Click("Events/TeaParty").Click(day);
    }
    Delete("Day4");
    Back();
    EXPECT_EQ(Player::TextOf("Upcoming/Date"), "Tuesday, 7");
    EXPECT_FALSE(Player::Sees("MainPage/New"));
    player.Click("Pinboard/Close");

    Reload();
    for (int day = 1; day <= 15; ++day) {
        EXPECT_EQ(Events().GetEventOn(day), day == 7 ? &TeaParty() : nullptr) << day;
    }
}

TEST_P(UsingThePinboard, TheHistoryHasWhatWasSaidAndPicked) {
    OpenPinboard().Click("MainPage/Messages");
    EXPECT_FALSE(Player::Sees("Contacts/Hazel"));
    player.Click("Regulars/Back").Click("Pinboard/Close");

    // Hello is played and its second option picked, whereas Wish becomes a request that nobody has
    // talked about yet. The history must therefore hold Hello_Milk, but neither the option passed
    // over nor any line of Wish.
    Talk("Hello").Play();
    ReadDialogue("Option2");
    Talk("Wish").MakeRequest();
    Reload();
    player.Use(GetParam());
    OpenPinboard();
    EXPECT_THAT(Player::TextOf("Entries/Hazel"), testing::StartsWith("Hazel  -  "));
    player.Click("MainPage/Messages");
    EXPECT_FALSE(Player::Sees("Hazel/Checkmark"));
    player.Click("Contacts/Hazel");
    using testing::Contains, testing::HasSubstr, testing::Not;
    EXPECT_THAT(TermsBelow("History"), Contains("Stories/HazelsTable_Hello_Milk"));
    for (const char* unheard : {"Hello_Tea", "_Wish_", "_Found_"}) {
        EXPECT_THAT(TermsBelow("History"), Not(Contains(HasSubstr(unheard))));
    }
    EXPECT_FALSE(Player::Sees("History/Divider"));

    // The pages lie within each other, so each step back must show the next in this list, and the
    // one from the main page returns to the game.
    for (const char* page : {"History", "Contacts", "MainPage"}) {
        EXPECT_TRUE(Player::Sees(page));
        Back();
    }
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(UsingThePinboard, AnEarnedPhotoStaysPinned) {
    OpenPinboard().Click("Polaroid2");
    EXPECT_EQ(Player::TextOf("Album/Hazel"), "???");
    Back();
    // The story is told while the board is open, so the album must show the new name without the
    // board being closed first.
    TellTheWholeStory();
    player.Click("Polaroid2");
    EXPECT_EQ(Player::TextOf("Album/Hazel"), "Hazel & Otto");
    player.Click("Album/Hazel");
    EXPECT_FALSE(Player::Sees("Album"));
    player.Click("Pinboard/Close");

    Reload();
    const auto& saved = Game().saveManager->Savegame()->polaroids;
    // Find gives a pointer to the saved value. Both must exist before they are followed below,
    // since an empty place is saved too, as an entry whose character is null.
    ASSERT_TRUE(saved.Find("Polaroid1") && saved.Find("Polaroid2"));
    EXPECT_TRUE(*saved.Find("Polaroid2") == &Hazel() && *saved.Find("Polaroid1") == nullptr);
    OpenPinboard();
    EXPECT_EQ(Player::Find("Polaroid2").Get<MainPolaroid>()->storyCharacter, &Hazel());
    EXPECT_EQ(Player::Find("Polaroid1").Get<MainPolaroid>()->storyCharacter, nullptr);
}

INSTANTIATE_TEST_SUITE_P(With, UsingThePinboard, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& info) { return EnumName(info.param); });

using Planning = PinboardTest;

// Six days on from day 1, today is day 7 and the calendar reaches from day 6 to day 20. Yesterday
// and today refuse the card; 8 and 20 take it.
TEST_F(Planning, ADraggedEventLandsOnlyOnADayToCome) {
    StartStoryShop();
    TeaParty().instance->Unlock();
    PassDays(6);
    OpenPinboard().Click("MainPage/Calendar");
    EXPECT_FALSE(Player::Sees("Day5") || Player::Sees("Day21"));
    for (const int day : {6, 7, 8, 20}) {
        DragOnto("Events/TeaParty", fmt::format("Day{}", day));
        EXPECT_EQ(Events().HasEventOn(day), day > 7) << day;
        EXPECT_FALSE(Player::Sees("DragIcon"));
    }
    // A press without a move is a choice, not a drag.
    player.Click("Events/TeaParty").Step();
    EXPECT_FALSE(Player::Sees("DragIcon"));
    // Two sounds for the two days that took the event: neither the refused drops nor the click add
    // one.
    EXPECT_EQ(Audio::TimesPlayed("pinboard/event_schedule"), 2);
}

TEST_F(Planning, TheGamepadCannotStrikeOutToday) {
    StartStoryShop();
    TeaParty().instance->Unlock();
    Events().ScheduleEvent(2, &TeaParty());
    Events().ScheduleEvent(3, &TeaParty());
    PassDays();
    player.Use(Hands::Gamepad);
    OpenPinboard();
    // Day 2 is a Tuesday as day 7 is in the test above, so the names of days do not follow a week
    // of seven.
    EXPECT_EQ(Player::TextOf("Upcoming/Date"), "Tuesday, 2");
    player.Click("MainPage/Calendar").PointAt("Day2").PressPad("buttonWest");
    EXPECT_TRUE(Events().HasEventToday());
    EXPECT_FALSE(Player::Sees("DeleteHint"));
    player.PointAt("Day3");
    EXPECT_TRUE(Player::Sees("Day3/DeleteHint"));
    EXPECT_FALSE(Player::Sees("Day3/Delete"));

    // Allowed before the binding is loaded, because the override names a paddle that the gamepad
    // lacks, which is logged as an error.
    AllowLoggedError("control path leftPaddle not found");
    BrinInput::TryGetAction("Interface/RightClick")
        ->inputAction->LoadBindingOverrides(R"({"bindings":[{"index":1,"path":"<Gamepad>/leftPaddle"}]})");
    // The hands change away and back, so the page meets the gamepad afresh with the new binding.
    player.Use(Hands::Mouse).Use(Hands::Gamepad).PointAt("Day3");
    EXPECT_FALSE(Player::Sees("Day3/DeleteHint")) << "a bin without the button that empties it";
    EXPECT_TRUE(Events().HasEventOn(3));
}

TEST_F(Planning, TheTutorialAllowsOnlyTomorrowAndNoDeleting) {
    StartStoryShop();
    TeaParty().instance->Unlock();
    OpenPinboard();
    // Set by hand, with no steps done, in place of playing the tutorial up to this point.
    Game().tutorialManager->tutorialActive = true;
    Game().tutorialManager->stepsDone.clear();
    player.Click("MainPage/Calendar");
    // Day 3 is tried first, while no event is planned, so its refusal cannot come from one already
    // on day 2.
    DragOnto("Events/TeaParty", "Day3");
    DragOnto("Events/TeaParty", "Day2");
    EXPECT_TRUE(Events().HasEventOn(2));
    EXPECT_FALSE(Events().HasEventOn(3) || Player::Sees("Delete"));
}

TEST_F(Planning, TheOverviewListsWaitingStoriesFirstAndCutsOff) {
    StartStoryShop();
    SkipTo("Attic");
    // A story that awaits two events still takes one line.
    Talk("Attic").requirements.push_back({StoryRequirementType::Event, "BookClub"});
    for (const std::size_t requests : {3, 4}) {
        // Requests stay from one round to the next: the first round fills up to three, the second
        // adds just one. That fourth is what brings up the line for more.
        while (Stories().requests.size() < requests) {
            Stories().CreateRequestFrom(Talk("Wish"));
            Stories().requests.back()->doneTrigger = &Talk("Photo");
        }
        OpenPinboard();
        EXPECT_EQ(Player::Find("Entries").Children().front()->GetInChildren<Text>()->GetText(), "Hazel  -  Tea party");
        EXPECT_EQ(Player::Sees("Entries/More"), requests == 4);
        Back();
    }
}

TEST_F(Planning, OnlyGoingInOrOutOfAPageSounds) {
    StartStoryShop();
    // Reads all four counts at once, in the order open, forward, back, close, so each check also
    // proves that no other sound played.
    const auto played = [] {
        std::vector<int> times;
        for (const char* sound : {"pinboard/open", "pinboard/forward", "pinboard/back", "pinboard/close"}) {
            times.push_back(Audio::TimesPlayed(sound));
        }
        return times;
    };
    OpenPinboard();
    EXPECT_THAT(played(), testing::ElementsAre(1, 0, 0, 0)) << "opening is not coming back";
    player.Click("MainPage/Calendar");
    EXPECT_THAT(played(), testing::ElementsAre(1, 1, 0, 0));
    Back();
    EXPECT_THAT(played(), testing::ElementsAre(1, 1, 1, 0));
    Back();
    EXPECT_THAT(played(), testing::ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(State(), GameState::Game);
}

using ShotsOfThePinboard = PinboardTest;

TEST_F(ShotsOfThePinboard, NewShop) {
    StartStoryShop();
    player.PointAt("WallPinboard/Board").Screenshot("pinboard_on_the_wall").Click();
    ShootAll("pinboard_empty");
    player.Click("MainPage/Messages");
    ShootAll("pinboard_no_regulars");
}

TEST_F(ShotsOfThePinboard, BusyShop) {
    StartShop();
    // Ends the opening conversation of each story that belongs to no event, so that the pages have
    // more than one regular to show.
    for (CustomerStory* story : Game().gameDataContainer->stories) {
        if (!story->isEventStory) story->conversations.front().Ended();
    }
    // The choices are entered by their terms, since ending a conversation without playing it picks
    // none.
    Stories().AddChoice("HazelsTable_Hello_Tea");
    Stories().AddChoice("HazelsTable_Handover_Comfort");
    TellTheWholeStory();
    // Five requests are more than the overview lists, so the picture includes its cut-off.
    for (int i = 0; i < 5; ++i) {
        Stories().CreateRequestFrom(Talk("Wish"));
        Stories().requests.back()->doneTrigger = &TeaParty().stories.front()->conversations.front();
    }
    TeaParty().instance->Unlock();
    PassDays(2);
    Events().ScheduleEvent(5, &TeaParty());
    Events().ScheduleEvent(12, &TeaParty());
    Goods::Fill(Goods::Stand("WoodenTable", {16, 15}), "Toys");
    Goods::Fill(Goods::Stand("WoodenTable", {12, 17}), "Kitchen");
    Shop().OpenShop();
    player.Wait(4);

    OpenPinboard().Click("Polaroid1");
    ShootAll("pinboard_photos");
    player.Click("Album/Hazel");
    ShootAll("pinboard");
    player.Click("MainPage/Messages");
    ShootAll("pinboard_regulars");
    player.Click("Contacts/Hazel");
    ShootAll("pinboard_history");
    // The first click leads from the history to the contacts, the second to the main page, where
    // the calendar is opened.
    player.Click("Regulars/Back").Click("Regulars/Back").Click("MainPage/Calendar");
    ShootAll("pinboard_calendar");
    // The picture is taken before the pointer is let go, as the dragged card shows only while it
    // is held.
    player.PointAt("Events/TeaParty").PointerDown().MoveTo({900, 330}).Screenshot("pinboard_dragging").PointerUp();
    player.Use(Hands::Gamepad).Click("Events/TeaParty").PointAt("Day5").Screenshot("pinboard_calendar_gamepad");
}

} // namespace
} // namespace gleanwick
