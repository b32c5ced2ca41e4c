/*
 * Plays the tutorial from its first note to its last, and checks that it leads on, hands out its
 * gifts once and keeps its notes out of the way. PlayStep and PlayUntil do what the notes ask; a
 * test hooks in through onCue, which is called with the cues along the way, and there it inspects
 * the screen or acts against the advice. Because a hook may not run at all, many tests keep a flag
 * or a set and check it at the end. ExpectTheTutorialsGifts holds the common end state, shared by
 * the played, reloaded and skipped tutorial. The last fixture takes screenshots instead of
 * checking.
 */
#include "support/tutorial_test.h"

#include "core/lifecycle/game_data_container.h"
#include "customers/events/game_event.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/render/screen.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room_connection.h"
#include "floor/trash/trash_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/hud/community_points_ui.h"
#include "ui/hud/time_ui.h"
#include "ui/screens/messages/message_ui.h"
#include "ui/tutorial/clear_of_tutorial_note.h"
#include "ui/tutorial/tutorial_hint.h"
#include "ui/ui_manager.h"

#include <numbers>
#include <set>

namespace gleanwick {
namespace {

// Needs an object of that name with a Selectable on it. It tells whether the button would react,
// not whether it can be seen.
bool IsEnabled(std::string_view button) {
    return Player::Find(button).Get<Selectable>()->IsInteractable();
}

// The state in which every way through the tutorial has to end. It is also checked after a reload,
// so all of it must survive a save.
void ExpectTheTutorialsGifts() {
    EXPECT_TRUE(FurnitureID::GetFromID("BalloonBunch")->IsUnlocked());
    EXPECT_TRUE(StoryCharacter::Parse("Dovuvo")->unlockPhotoAfter.HasPlayed());
    EXPECT_FALSE(GameEvent::Parse("GrandOpening")->IsUnlocked()) << "Unplanned, it would count as new for ever";
    EXPECT_TRUE(CustomerStory::Parse("DovuvosKeys")->IsStoryDone());
    EXPECT_TRUE(CustomerStory::Parse("GrandOpeningToast")->IsStoryDone());
    const TutorialManager& tutorial = *Game().tutorialManager;
    // No restriction may outlive the tutorial: it is inactive, and it blocks neither the furniture
    // shop nor the calendar.
    EXPECT_FALSE(tutorial.tutorialActive || tutorial.FurnitureShopIsBlocked() || tutorial.CheckCalendarIsRestricted() ||
                 tutorial.ShouldShowTutorialEvent());
    for (const char* button : {"HUD/Phone", "HUD/FurnitureShop", "HUD/Research", "Inventory/Storage"}) {
        EXPECT_TRUE(IsEnabled(button)) << button;
    }
}

/// The tutorial played with the hands that its suite is given.
class TutorialByHand : public TutorialTest, public testing::WithParamInterface<Hands> {};

// Names each run after its device, which makes a failure readable and lets one device be picked by
// a filter.
std::string HandName(const testing::TestParamInfo<Hands>& run) {
    return std::string(EnumName(run.param));
}

INSTANTIATE_TEST_SUITE_P(, TutorialByHand, testing::Values(Hands::Mouse, Hands::Gamepad), HandName);

using LongTutorialByHand = TutorialByHand;
// The long suites share the fixture class but are registered under names of their own, each with
// its own devices. Fingers join in here, while the plain suite keeps to mouse and gamepad.
INSTANTIATE_TEST_SUITE_P(, LongTutorialByHand, testing::Values(Hands::Mouse, Hands::Gamepad, Hands::Finger), HandName);

using LongTutorialWindows = TutorialByHand;
INSTANTIATE_TEST_SUITE_P(, LongTutorialWindows, testing::Values(Hands::Mouse, Hands::Gamepad), HandName);

TEST_P(LongTutorialByHand, DoingWhatTheNotesSayLeadsThroughEveryStep) {
    // The phone layout is set before the tutorial starts, so that the shop opens with it.
    if (GetParam() == Hands::Finger) UsePhone();
    StartTutorial(GetParam());
    // Runs at the cues of the whole playthrough. The mouse and gamepad glyphs must match the
    // device exactly in both directions.
    onCue = [](const TutorialCue& cue) {
        const bool isFinger = GetParam() == Hands::Finger;
        EXPECT_EQ(Player::Sees("Note/Mouse/Glyph"), GetParam() == Hands::Mouse) << cue.text;
        EXPECT_EQ(Player::Sees("Note/Gamepad/Glyph"), GetParam() == Hands::Gamepad) << cue.text;
        // One-sided on purpose: with mouse or gamepad the touch note must be absent, while with
        // fingers a cue may come with or without it.
        EXPECT_TRUE(isFinger || !Player::Sees("Note/Touch")) << cue.text;
    };
    // Walks the steps in the order of the game's data and compares names before each is played, so
    // a step that is skipped or repeated stops the test at once.
    for (const TutorialStep* step : Game().gameDataContainer->tutorialSteps) {
        ASSERT_EQ(Step(), step->name);
        // The tutorial may already have ended by the last of the steps, and then there is nothing
        // left to play.
        if (Tutorial().tutorialActive) PlayStep();
    }
    EXPECT_EQ(Game().shopManager->day, 3) << "The first day pays for the room";
    ExpectTheTutorialsGifts();

    // The host must have left before the day is changed by hand; the wait gives up after 30.
    player.WaitUntil([] { return !StoryCharacter::Parse("Dovuvo")->IsSpawned(); }, 30, "the host to leave");
    Game().shopManager->NextDay();
    EXPECT_TRUE(Game().uiManager->timeUI->openButton->IsInteractable());
    SaveAndReload();
    ExpectTheTutorialsGifts();
}

class LongTutorial : public TutorialTest {
protected:
    /// Everything that the tutorial hands out. The opening's points count from when they are due, as a save keeps
    /// them until the loaded shop pays them.
    static std::string Belongings() {
        const ShopManager& shop = *Game().shopManager;
        // Adds the hearts still owed to those already paid. With 5 paid and 3 owed before a save,
        // and 8 paid after the load, both read 8. The addition stops at the limit instead of
        // overflowing.
        const int hearts = SaturatingAdd(shop.CommunityPoints(), Game().uiManager->communityPointsUI->Owed());
        // Everything goes into one string, so that a single comparison covers it and a failure
        // prints both states in full, starting with the step.
        return fmt::format("{} on day {}: {} coins, {} hearts, {} boxes, {} litter, {} tables and {} other pieces",
                           Step(), shop.day, shop.Money(), hearts, Game().boxManager->itemBoxes.size(),
                           Game().trashManager->GetTrashAmount(), Owned("WoodenTable"),
                           Floor().instancedFurniture.size());
    }
};

TEST_F(LongTutorial, FingersGetThroughItOnATablet) {
    UseTablet();
    StartTutorial(Hands::Finger);
    PlayUntil("PlaceItem");
    // PlayUntil stops at the start of the step, when its note need not be up yet; the picture
    // should show the note.
    WaitForCue();
    player.Screenshot("tutorial_tablet");
    PlayUntil("Done");
    ExpectTheTutorialsGifts();
}

TEST_F(LongTutorial, AReloadOnEveryStepGoesOnFromThereAndDeliversNothingTwice) {
    StartTutorial();
    // Ends only if each PlayStep brings the tutorial nearer to its end, from a freshly loaded game
    // every time.
    while (Tutorial().tutorialActive) {
        // Any shop that is loaded with fewer than two boxes gets a delivery, once deliveries have begun.
        if (Step() == "FirstDay") Game().boxManager->OnNextDay();
        // The snapshot comes after the delivery above, so that the boxes it brings are counted on
        // both sides of the reload.
        const std::string before = Belongings();
        SaveAndReload();
        // Stops at the first difference, since later steps would carry it along and fail for the
        // same reason.
        ASSERT_EQ(Belongings(), before);
        PlayStep();
    }
    ExpectTheTutorialsGifts();
}

// At each stage the player tries what the step does not ask for. The PlayUntil that follows is
// part of the test: it has to get through from whatever state the detour has left.
TEST_F(LongTutorial, AContraryPlayerCannotGetStuck) {
    StartTutorial();
    const auto tryEverythingElse = [this](const TutorialCue&) {
        // The checks make sense in the open shop alone, and only until the step OpenShop is done.
        // After that the buttons come into use.
        if (State() != GameState::Game || Tutorial().CheckStepDone(TutorialStep::Parse("OpenShop"))) return;
        SCOPED_TRACE(Step());
        // An equality, so it checks both ways: the button works in its own step and is off in the
        // others.
        EXPECT_EQ(Game().uiManager->timeUI->openButton->IsInteractable(), Step() == "OpenShop");
        EXPECT_EQ(IsEnabled("HUD/FurnitureShop"), Step() == "BuyTables");
        EXPECT_FALSE(IsEnabled("HUD/Research"));
        EXPECT_TRUE(std::ranges::none_of(RoomNamed("Parlour").roomConnections, &RoomConnection::IsShown));
        // Clicking the pinboard in this step must open nothing, which the state check after it
        // confirms.
        if (Step() == "BuyTables") player.Click("WallPinboard");
        EXPECT_EQ(State(), GameState::Game);
    };
    onCue = tryEverythingElse;
    PlayUntil("MoveCamera");
    // The litter is found the way a cue finds its target, and clicked a step too early.
    player.Click(*TutorialTarget{.thing = TutorialTarget::Thing::Trash}.FindObject()).Wait(1);
    EXPECT_EQ(Game().trashManager->GetTrashAmount(), 5) << "Litter waits for its step";

    PlayUntil("BuyTables");
    player.Click("HUD/FurnitureShop");
    // The shop has a single offer at this point, and the category of shelves is out of sight.
    EXPECT_EQ(Player::Find("FurnitureShop/Offers").Children().size(), 1u);
    EXPECT_FALSE(Player::Sees("FurnitureShop/Categories/Shelves"));
    // After five clicks on the one offer exactly 10 coins must be left, and the next PlayUntil
    // must still be able to go on from there.
    for (int i = 0; i < 5; ++i) {
        player.Click("FurnitureShop/Offers/WoodenTable");
    }
    EXPECT_EQ(Game().shopManager->Money(), 10);

    PlayUntil("PlaceTables");
    player.Click("FurnitureInventory/WoodenTable");
    EXPECT_FALSE(Player::Sees("FurnitureBin"));
    // Puts an end to the carrying without placing the table, so that the step has to be played
    // from the beginning.
    player.Press("Escape");

    // With the panels shut the tables cannot be put away again, nor the goods be stored instead of placed.
    PlayUntil("PlaceItem");
    player.Click("Inventory/Furniture").Click("Inventory/Storage").Press("Tab").Press("Tab");
    EXPECT_FALSE(Player::Sees("FurnitureInventory/Panel") || Player::Sees("ItemInventory/Panel"));
    // The click takes an item out of the box. While it is carried no bin may show, or the goods
    // could be thrown away; Escape then gives the item up.
    player.Click(*PieceOf("ItemBox"));
    EXPECT_FALSE(Player::Sees("ItemBin"));
    player.Press("Escape");

    // The dress goes back into its box instead of the storage.
    PlayUntil("EmptyBox");
    onCue = [this](const TutorialCue& cue) {
        // Acts on one cue in one step; the other cues pass through untouched.
        if (cue.text != "Tutorial/StoreHanger" || Step() != "EmptyBox") return;
        EXPECT_FALSE(IsEnabled("Inventory/NewBox"));
        player.Press("Escape");
    };
    PlayUntil("OpenShop");
    // With the dress back inside, the box cannot have been cleared away, and yet the tutorial has
    // moved on to the next step.
    EXPECT_TRUE(PieceOf("ItemBox"));
    onCue = tryEverythingElse;
    PlayUntil("Research");
    // Opens the board and shuts it again with nothing chosen. The tutorial must go on to BuyRoom
    // instead of waiting for a board that the player has left.
    player.Click("HUD/Research").Click("ResearchBoard/Close");
    EXPECT_EQ(Step(), "BuyRoom");
    PlayUntil("PlanEvent");

    player.Click("WallPinboard").Click("MainPage/Calendar").Click("Events/GrandOpening");
    // The day after tomorrow is refused. With day 3 today the click goes to Day5, while the
    // tutorial wants Day4.
    player.Click(fmt::format("EventView/Day{}", Game().shopManager->day + 2)).Press("Escape").Step(2);
    EXPECT_EQ(Step(), "PlanEvent") << "Only tomorrow takes the party";
    PlayUntil("WaitForEvent");
    player.PointAt(fmt::format("EventView/Day{}", Game().shopManager->day + 1));
    // Once planned, the party must not offer a way to be deleted, since the next step waits for
    // it.
    EXPECT_FALSE(Player::Sees("EventView/Delete"));
    PlayUntil("Done");
}

// A note that appears late, or over the screen that it speaks of, leaves the player guessing.
TEST_F(LongTutorial, NotesPointAtOnceAndCoverNoWindow) {
    StartTutorial();
    // Holds two kinds of names: steps whose arrow has been checked, and windows whose place has
    // been checked. The list at the end asks for windows.
    std::set<std::string> checked;
    onCue = [&checked](const TutorialCue& cue) {
        // While the box is emptied the storage is pointed at later, by an arrow of its own.
        if (cue.text == "Tutorial/StoreHanger" && Step() != "EmptyBox" && checked.insert(Step()).second) {
            EXPECT_EQ(Element::Of(Player::Find("Pointing/Arrow")).alpha, 1) << Step();
        }
        // A note at the top does not lie along the windows' lower edge, so the comparison below
        // would not fit it.
        if (!cue.atBottom) return;
        const Rect note = Element::Of(Player::Find("Tutorial/Note")).ScreenRect();
        // Windows that have to keep clear carry this component, and the search starts from the
        // root of the UI, so a new window is checked as soon as it has one.
        for (const ClearOfTutorialNote* window : Player::Find("UI").GetAllInChildren<ClearOfTutorialNote>()) {
            const Rect frame = Element::Of(window->Object()).ScreenRect();
            // Screen y grows upwards: the window's lower edge must be at or above the note's upper
            // edge. Touching is allowed.
            EXPECT_GE(frame.min.y, note.max.y) << cue.text << " covers " << window->Object().name;
            checked.insert(window->Object().Parent()->name);
        }
    };
    PlayUntil("Done");
    // Without this the test would pass even if no window had been open during a note at the
    // bottom.
    for (const char* seen : {"ResearchBoard", "Pinboard", "Phone", "FurnitureShop"}) {
        EXPECT_TRUE(checked.contains(seen)) << seen;
    }
}

// The note goes while the popup shows what a stamp bought, and comes back after; the board stays where it opened.
TEST_F(LongTutorial, TheResearchBoardKeepsItsPlaceWhileTheNoteComesAndGoes) {
    StartTutorial();
    PlayUntil("ResearchBoard");
    // Measures the close button anew at each call. It stands for the whole board, because it would
    // move with it.
    const auto close = [] { return Element::Of(Player::Find("ResearchBoard/Close")).ScreenRect(); };
    // Compares both corners exactly, so a shift as well as a change of size is found.
    const auto expectOpenedAt = [&close](const Rect& opened, const char* when) {
        const Rect now = close();
        EXPECT_EQ(now.min, opened.min) << when;
        EXPECT_EQ(now.max, opened.max) << when;
    };
    // Lets the opening come to rest; a place measured during a movement would be no yardstick.
    player.Wait(0.5f);
    const Rect opened = close();
    ASSERT_TRUE(Cue() && Cue()->text == "Tutorial/Research");

    // The cue's target is what the note asks the player to click. The popup has to be up and
    // settled before the board is measured behind it.
    player.Click(*Cue()->target.FindObject()).WaitFor("Unlocked/Close").Wait(0.5f);
    expectOpenedAt(opened, "while the popup shows what the stamp bought");
    player.Click("Unlocked/Close").Wait(1);
    expectOpenedAt(opened, "once the note is back");
    player.Click("ResearchBoard/Close");
    EXPECT_EQ(Step(), "BuyRoom");
}

// A player who carries the dress about for a while has not found the storage: only then does an arrow point at it.
TEST_F(LongTutorial, AnArrowPointsAtTheStorageOnceTheDressHasHungForAWhile) {
    StartTutorial();
    // The arrow may not exist yet, may be disabled or may still be fading in. It counts as shown
    // only when it is there, enabled and fully opaque.
    const auto arrowShows = [] {
        SceneObject* arrow = Player::TryFind("StorageArrow/Pointing/Arrow");
        return arrow && arrow->Get<Image>()->IsEnabled() && Element::Of(*arrow).alpha == 1;
    };
    bool checked = false;
    onCue = [&](const TutorialCue& cue) {
        // The first matching cue is used, and the flag is set before the checks, so that a later
        // cue does not repeat the waiting.
        if (checked || Step() != "EmptyBox" || cue.text != "Tutorial/StoreHanger") return;
        checked = true;
        // The player took the dress a moment ago.
        EXPECT_FALSE(arrowShows()) << "at once";
        // The waits bracket the moment of appearance: the arrow is still hidden after 2.3 seconds
        // and must be there in full after 2.9.
        player.Wait(2.3f);
        EXPECT_FALSE(arrowShows()) << "before its time";
        player.Wait(0.6f);
        ASSERT_TRUE(arrowShows());

        SceneObject& slot = *cue.target.FindObject();
        const Rect arrow = Element::Of(Player::Find("StorageArrow/Pointing/Arrow")).ScreenRect();
        const Rect slotArea = Element::Of(slot).ScreenRect();
        EXPECT_TRUE(Rect::FromSize({0, 0}, Screen::Size().ToVec2()).Contains(arrow.Center()));
        EXPECT_GT(arrow.Center().x, slotArea.max.x) << "beside the slot, covering none of it";
        // Asks which element a click on the middle of the slot would reach. It may be the slot or
        // something inside it, so the path is compared by its beginning.
        const Element* inView = CanvasEvents::HitTest(slotArea.Center());
        EXPECT_TRUE(inView && inView->Object().Path().starts_with(slot.Path())) << "the slot is covered";

        player.Press("escape").Step();
        // Putting the dress down ends the placing, and the arrow has to go with it at once instead
        // of pointing on for a player with empty hands.
        EXPECT_NE(State(), GameState::ItemPlacement);
        EXPECT_FALSE(arrowShows()) << "with the dress put down";
    };
    PlayUntil("OpenShop");
    EXPECT_TRUE(checked);
}

// The note asks to speed up the clock; what its arrow points at must do that, and not the key cap beside the row,
// which pauses.
TEST_P(TutorialByHand, TheFirstDaysArrowPointsAtTheButtonThatSpeedsUpTheClock) {
    StartTutorial(GetParam());
    bool checked = false;
    onCue = [&](const TutorialCue& cue) {
        if (checked || cue.text != "Tutorial/FirstDay") return;
        checked = true;
        player.Wait(0.5f);
        SceneObject& arrow = Player::Find("Pointer/Pointing/Arrow");
        ASSERT_EQ(Element::Of(arrow).alpha, 1);
        // Turns the arrow's rotation from degrees into a direction of length one: 0 degrees gives
        // {1, 0}, to the right, and 90 gives {0, 1}, upwards.
        const float radians = arrow.LocalRotation() * std::numbers::pi_v<float> / 180;
        const Vec2 heading{std::cos(radians), std::sin(radians)};
        const Rect area = Element::Of(arrow).ScreenRect();
        // Of the speed buttons and the key cap beside them, the first that lies on the arrow's line.
        SceneObject* pointed = nullptr;
        // Feels its way along that direction from the arrow's middle, two pixels at a time, up to
        // three arrow widths. For an arrow 40 pixels wide that is a reach of 120. The search ends
        // at the first point that hits something.
        for (float step = 0; !pointed && step < 3 * area.Size().x; step += 2) {
            for (const Handle<Element>& part : Element::Of(Player::Find("HUD/Speeds")).Children()) {
                if (part->ScreenRect().Contains(area.Center() + heading * step)) pointed = &part->Object();
            }
        }
        // A failed ASSERT leaves just this callback. The flag is already set by then, so the check
        // is not tried again at the next cue.
        ASSERT_NE(pointed, nullptr) << "the arrow points past the speed buttons";
        EXPECT_EQ(pointed->name, "Speed4") << "it points at " << pointed->Path();
        player.Click(*pointed);
        EXPECT_EQ(ShopManager::GameSpeed(), 4) << "what the arrow points at fast-forwards the clock";
    };
    PlayUntil("Research");
    EXPECT_TRUE(checked);
}

// The host's note lies along the bottom on some days and not on others; a window's close button stays where the
// player found it the day before, through the tutorial and after it.
TEST_P(LongTutorialWindows, EachOpensWhereItOpenedBefore) {
    struct Window {
        const char* opener;
        const char* close;
        // Where the close button stood when it was first measured, and when that was. Empty until
        // the window has been open once.
        std::optional<std::pair<std::string, std::string>> first{};
    };
    std::vector<Window> windows{{"HUD/Phone", "Phone/Close"},
                                {"HUD/FurnitureShop", "FurnitureShop/Close"},
                                {"HUD/Research", "ResearchBoard/Close"},
                                {"WallPinboard/Board", "Pinboard/MainPage/Close"}};
    // The first measurement becomes the yardstick for the later ones, whichever day or cue it
    // comes from, and the message names both occasions.
    const auto measure = [&](Window& window, const std::string& when) {
        const Rect close = Element::Of(Player::Find(window.close)).ScreenRect();
        // To a hundredth of a pixel, which no eye sees.
        const std::string place =
            fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", close.min.x, close.min.y, close.max.x, close.max.y);
        if (!window.first) window.first = {place, when};
        EXPECT_EQ(place, window.first->first) << window.close << " " << when << ", first " << window.first->second;
    };
    // Opens what the note does not point at, and closes it again, so that the tutorial goes on as it would.
    const auto openAndClose = [&](Window& window, const std::string& when, const SceneObject* pointedAt) {
        // Gives up quietly if the opener is missing, is the very thing the note points at, lies
        // off the screen or is greyed. None of these is an error here, so the final loop has to
        // make sure that each window was opened at some time.
        SceneObject* opener = Player::TryFind(window.opener);
        if (!opener || opener == pointedAt || !Player::TryPixelOf(*opener)) return;
        if (const auto* button = opener->Get<Selectable>(); button && !button->IsInteractable()) return;
        player.Click(*opener).Wait(0.5f);
        // The click may have been refused. Without an open window there is nothing to measure or
        // to close.
        if (!Player::Sees(window.close)) return;
        measure(window, when);
        player.Click(window.close).Wait(0.5f);
    };
    std::set<std::string> tried;
    onCue = [&](const TutorialCue& cue) {
        // Day and cue together form the key, so the same text is tried again on another day but
        // not twice on one.
        const std::string when = fmt::format("on day {} at {}", Game().shopManager->day, cue.text);
        if (!tried.insert(when).second) return;
        for (Window& window : windows) {
            // The tutorial opened it, with its note along the bottom.
            if (Player::Sees(window.close)) {
                player.Wait(0.5f);
                measure(window, when);
            } else if (State() == GameState::Game) {
                // Opening another window from the open shop alone avoids stacking it on a screen
                // that the tutorial has up.
                openAndClose(window, when, cue.target.FindObject());
            }
        }
    };
    StartTutorial(GetParam());
    PlayUntil("Done");
    onCue = nullptr;
    // Two more days without the tutorial: no note takes up room now, and there is no target to
    // avoid, hence the null pointer.
    for (int day = 0; day < 2; ++day) {
        Game().shopManager->NextDay();
        player.Wait(1);
        for (Window& window : windows) {
            openAndClose(window, fmt::format("on day {} after the tutorial", Game().shopManager->day), nullptr);
        }
    }
    for (const Window& window : windows) {
        EXPECT_TRUE(window.first) << window.close << " was never opened";
    }
}

// The hearts of the swept floor wait for the research board, and the coins for the second room: a greyed button beside
// a price that they cover says so, for as long as it is off.
TEST_F(LongTutorial, GreyedPricesSayWhyTheyWait) {
    StartTutorial();
    bool checked = false;
    bool storageChecked = false;
    onCue = [&](const TutorialCue& cue) {
        // Two separate flags, because the storage and the phone come up at different cues, in the
        // same playthrough.
        if (!storageChecked && cue.text == "Tutorial/StoreHanger" && Player::Sees("Inventory/NewBox")) {
            storageChecked = true;
            // The coins would cover the box. That proves the button is off because of the tutorial
            // and not for lack of money, which is what the note beside it has to explain.
            EXPECT_GT(Game().shopManager->Money(), Game().progressionManager->NextStorageBoxPrice(1));
            EXPECT_FALSE(IsEnabled("Inventory/NewBox"));
            EXPECT_EQ(Player::TextOf("Inventory/BuyNote"), "Save your coins: the shop will soon grow.");
        }
        // Not tied to a flag: from this step's cues on, whenever the storage is open, the button
        // must work and the note must be gone.
        if (Step() == "FirstDay" && Player::Sees("Inventory/NewBox")) {
            EXPECT_TRUE(IsEnabled("Inventory/NewBox"));
            EXPECT_FALSE(Player::Sees("Inventory/BuyNote")) << "once the shop has opened";
        }
        if (checked || cue.text != "Tutorial/ClaimBox") return;
        checked = true;
        ASSERT_TRUE(Player::Sees("Phone/Reroll"));
        // The same proof for hearts: more than the first reroll costs, and still the button is
        // off.
        EXPECT_GT(Game().shopManager->CommunityPoints(), Game().uiManager->messageUI->rerollPrices.front());
        EXPECT_FALSE(IsEnabled("Phone/Reroll"));
        EXPECT_EQ(Player::TextOf("Phone/RerollNote"), "Save your hearts: soon they unlock furniture.");
    };
    PlayUntil("BuyRoom");
    EXPECT_TRUE(checked && storageChecked);
    onCue = nullptr;

    // With the room step reached, the button that was greyed has to work and really spend hearts.
    const int hearts = Game().shopManager->CommunityPoints();
    player.Click("HUD/Phone");
    ASSERT_TRUE(IsEnabled("Phone/Reroll"));
    EXPECT_FALSE(Player::Sees("Phone/RerollNote"));
    player.Click("Phone/Reroll");
    EXPECT_LT(Game().shopManager->CommunityPoints(), hearts);
    player.Click("Phone/Close").WaitFor("Inventory/Storage");
    // The storage may already be open from before; it is clicked only if its button for a new box
    // is not in sight.
    if (!Player::Sees("Inventory/NewBox")) player.Click("Inventory/Storage");
    EXPECT_TRUE(IsEnabled("Inventory/NewBox"));
    EXPECT_FALSE(Player::Sees("Inventory/BuyNote"));
}

// A new player saves while the host's note still lies at the top, where the note that says so would stand.
TEST_P(TutorialByHand, TheSavedNoteShowsBelowTheHostsNote) {
    StartTutorial(GetParam());
    PlayUntil("MoveCamera");
    player.Step(2);
    ASSERT_TRUE(Player::Sees("Tutorial/Note"));
    // Each device opens the pause menu in its own way; saving is the same from there.
    GetParam() == Hands::Gamepad ? player.PressPad("start") : player.Press("Escape");
    player.Click("Pause/Save").Step(3);
    ASSERT_TRUE(Player::Sees("Tutorial/Note"));
    ASSERT_TRUE(Player::Sees("SavedNote"));
    // Both sizes are measured while the saved note is still up, with two frames after each change
    // for the layout to follow. The wait at the end then checks that it goes away by itself.
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1920, 1080}}) {
        SCOPED_TRACE(size.y);
        Screen::SetResolution(size.x, size.y, Screen::Mode());
        player.Step(2);
        const Rect host = Element::Of(Player::Find("Tutorial/Note")).ScreenRect();
        const Rect saved = Element::Of(Player::Find("SavedNote")).ScreenRect();
        // Screen y grows upwards, so the saved note's upper edge has to be under the lower edge of
        // the host's note.
        EXPECT_LT(saved.max.y, host.min.y) << "below the host's note, which is drawn over it";
    }
    player.Wait(3);
    EXPECT_FALSE(Player::Sees("SavedNote"));
}

using SkippedTutorial = TutorialTest;

// Skipping must give what playing gives, without its costs or its leftovers: no litter, no
// customers, no note, and no hearts spent or earned.
TEST_F(SkippedTutorial, GivesItsUnlocksOnceAndForFree) {
    Launch().Click("MainMenu/NewGame").Click("NewGame/SkipTutorial").Click("NewGame/Start");
    WaitForShop().Click("CharacterCreator/Done").Wait(1);
    // The first round looks at the new shop and the second at the same shop after a reload, where
    // a second table would show that the gifts had been given twice.
    for (int loads = 0; loads < 2; ++loads) {
        ExpectTheTutorialsGifts();
        EXPECT_TRUE(IsEnabled("HUD/OpenShop"));
        EXPECT_EQ(Game().shopManager->CommunityPoints(), 0);
        EXPECT_EQ(Owned("WoodenTable"), 1);
        EXPECT_EQ(Game().trashManager->GetTrashAmount(), 0);
        EXPECT_FALSE(Game().customerManager->CustomersInStore() || Player::Sees("Tutorial/Note"));
        SaveAndReload();
    }
}

class ShotsOfTutorial : public TutorialTest {
protected:
    void ShootEveryNote(std::string_view prefix) {
        std::set<std::string> seen;
        onCue = [&](const TutorialCue& cue) {
            // A text that has been shown before gets no second picture, which also keeps the
            // numbering free of gaps.
            if (!seen.insert(cue.text).second) return;
            // The size is read after the insert, so numbers begin at 01. The third text, if it is
            // Tutorial/StoreHanger, gives tutorial_03_StoreHanger with the prefix tutorial. A text
            // without a slash is used whole, as the failed search plus one wraps round to 0.
            player.Screenshot(fmt::format("{}_{:02}_{}", prefix, seen.size(), cue.text.substr(cue.text.find('/') + 1)));
        };
        PlayUntil("Done");
    }
};

TEST_F(ShotsOfTutorial, WithTheMouse) {
    // Set before the start, so that the game opens its window at this size.
    windowSize = {1280, 720};
    StartTutorial();
    // The greeting is a dialogue and not a note, so it is shot by hand and takes number 00, ahead
    // of the numbered notes.
    player.WaitFor("Dialogue/Next").Wait(1).Screenshot("tutorial_00_Welcome");
    ShootEveryNote("tutorial");
}

TEST_F(ShotsOfTutorial, TheResearchBoardBeforeAndAfterItsPopup) {
    windowSize = {1280, 720};
    StartTutorial();
    PlayUntil("ResearchBoard");
    // Three pictures of the same board, before, under and after the popup, each taken once the
    // movement has had time to settle.
    player.Wait(0.5f).Screenshot("tutorial_research_board");
    player.Click(*Cue()->target.FindObject())
        .WaitFor("Unlocked/Close")
        .Wait(0.5f)
        .Screenshot("tutorial_research_popup");
    player.Click("Unlocked/Close").Wait(1).Screenshot("tutorial_research_close");
}

TEST_F(ShotsOfTutorial, InGermanOnAPhone) {
    UsePhone();
    StartTutorial(Hands::Finger);
    // The language changes in the running tutorial, before any note has been photographed.
    SpeakIn(BrinLanguage::German);
    ShootEveryNote("tutorial_phone");
}

TEST_F(ShotsOfTutorial, WithTheGamepad) {
    StartTutorial(Hands::Gamepad);
    PlayUntil("MoveBox");
    // The phone's message is closed first, with a second for it to vanish, so that it does not
    // stand in the pictures.
    player.Click("Messages/Phone/Close").Wait(1);
    ShootAll("tutorial_gamepad");
}

} // namespace
} // namespace gleanwick
