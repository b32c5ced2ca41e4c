/*
 * Plays the calendar's events from planning to the morning after, mostly with the tea party, and
 * checks that saving and loading on the way neither loses nor repeats anything. StartPartyDay
 * brings the game to the morning of a party; opening the shop then leads through a fade, a
 * dialogue and a reward window to the popup with the day's points. Many tests break into that
 * chain at one stage, by Reload or through the pause menu, and then let it run on. Others call the
 * event's steps directly to check decorations, cast and payment without playing the day. The last
 * fixture only takes pictures.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/element.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room.h"
#include "input/camera/camera_movement.h"
#include "input/selection/id_camera.h"
#include "items/boxes/box_manager.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "support/log_watch.h"
#include "support/shop_stage.h"
#include "support/story_test.h"

#include <set>

namespace gleanwick {
namespace {

class CalendarEvents : public StoryTest {
protected:
    /// Saved through the pause menu where the game stands, and that save loaded anew.
    void SaveFromThePauseMenuAndLoad() {
        player.Press("Escape").Click("Pause/Save").Wait(0.5f);
        LoadTheSave();
    }

    // Returns on the party's day with the shop still closed. The story is set to done so that it
    // does not run beside the party; a test that needs Hazel's wish resets the story's state
    // afterwards.
    void StartPartyDay() {
        StartStoryShop();
        Story().state.step = StoryState::DoneStep;
        TeaParty().instance->Unlock();
        PlanAndSleep();
    }

    static void PlanAndSleep() {
        Events().ScheduleEvent(Shop().day + 1, &TeaParty());
        PassDays();
    }

    // Describes each piece as text, such as "TeaTable 18 10 false" for name, cell and flip. Being
    // a set, it ignores the order in which the manager holds the pieces, so two results are equal
    // exactly when the same pieces stand on the same cells the same way round.
    static std::set<std::string> Decorations() {
        std::set<std::string> found;
        for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
            if (piece->furnitureType != FurnitureType::EventDecoration) continue;
            found.insert(fmt::format("{} {} {} {}", piece->ID->name, piece->cell.x, piece->cell.y, piece->isFlipped));
        }
        return found;
    }

    // The furniture's saved state serves as the number of levels it has reached: 0 before a reward
    // and 1 after the first.
    static int RewardLevels() { return TeaParty().unlockableFurniture->GetSaveGameState(); }

    /// Serves whoever has taken something, until the shop is empty.
    void ServeUntilClosed() {
        Shop().SetGameSpeed(4);
        player.WaitUntil(
            [] {
                // The condition does the work too: with every check it serves one waiting buyer
                // and makes sure that no more than one guest of the event strolls about at a time.
                if (CustomerRenderer* buyer = Stage::CustomerIn(CustomerState::Buying)) buyer->Click({});
                EXPECT_LE(Customers().eventCustomersWalkingAround, 1);
                return Shop().ShopIsClosed();
            },
            120, "closing time");
    }
};

class WholeEvent : public CalendarEvents, public testing::WithParamInterface<Hands> {
protected:
    // Hides the base class's Reload for this fixture's tests, so that they carry on with the same
    // hands after loading.
    void Reload() {
        CalendarEvents::Reload();
        player.Use(GetParam());
    }

    // The two kinds of hands plan differently: the mouse drags the event onto the day, the gamepad
    // picks the event and then the day. Day2 is tomorrow only while the shop is on its first day.
    void PlanThePartyForTomorrow() {
        player.Click("WallPinboard/Board").Click("MainPage/Calendar");
        if (GetParam() == Hands::Mouse) {
            player.Drag(Player::PixelOf(Player::Find("Events/TeaParty")), Player::PixelOf(Player::Find("Days/Day2")));
        } else {
            player.Click("Events/TeaParty").Click("Days/Day2");
        }
        player.Click("EventView/Back").Click("Pinboard/Close");
    }

    void EndTheDay() {
        ServeUntilClosed();
        player.Click("HUD/EndDay").Click("EndOfDay/Continue").Wait(2);
    }
};

// Names each run after its hands, so a failure shows which of them it belongs to.
INSTANTIATE_TEST_SUITE_P(, WholeEvent, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(WholeEvent, FromPlanningToRewardIsGoneTheNextMorningAndPaysOnce) {
    StartStoryShop();
    player.Use(GetParam());
    Story().state.step = StoryState::DoneStep;
    TeaParty().instance->Unlock();
    PlanThePartyForTomorrow();
    player.Click("HUD/OpenShop");
    EXPECT_TRUE(Decorations().empty());
    // The first day has nothing to show but the lack of decorations, so its clock is put straight
    // to closing time.
    Shop().SetShopTimer(Shop().shopOpenTime);
    EndTheDay();

    Display({"teapot", "teapot", "cactus", "radio"});
    const std::set<std::string> decorations = Decorations();
    // Checked against the design before the reload; otherwise a party with pieces missing could
    // still match itself afterwards.
    EXPECT_EQ(decorations.size(), TeaParty().decoration.size());
    Reload();
    EXPECT_EQ(Decorations(), decorations);
    // The party counts as held from the morning on, before the shop has opened.
    EXPECT_EQ(TeaParty().TimesHeld(), 1);
    EXPECT_TRUE(Player::Sees("EventRug"));
    EXPECT_FALSE(LoggedLines("Set Music to TeaParty event music").empty());

    player.Click("HUD/OpenShop");
    EXPECT_EQ(State(), GameState::Fade);
    player.WaitFor("Dialogue/Window");
    for (const char* speaker : {"Hazel", "Otto", "Priya"}) {
        // The characters get their customers during the fade, so this must come after the wait for
        // the dialogue.
        const Customer& guest = *StoryCharacter::Parse(speaker)->customer;
        EXPECT_EQ(guest.state, CustomerState::EventParticipant) << speaker;
        EXPECT_TRUE(Game().gridManager->GetCell(guest.cell).isEventSpace) << speaker;
    }
    // Taken before the talk is read, so that the 20 points for the closed reward window can be
    // told apart from those of the opening, which come later with the popup.
    const int points = Shop().CommunityPoints();
    ReadDialogue();
    EXPECT_FALSE(Player::Sees("ShopPoints/Popup")) << "it waits for the fade, the dialogue and the reward";
    player.Click("EventReward/Close");
    EXPECT_EQ(Shop().CommunityPoints(), points + 20);
    player.WaitFor("ShopPoints/Popup", 1).Wait(10);

    const int pointsAfterOpening = Shop().CommunityPoints();
    EXPECT_GT(pointsAfterOpening, points + 20);
    // By now everything has been paid. The loaded day must go straight on in the game, with the
    // same points, one reward level and one event counted.
    Reload();
    player.Wait(5);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(Shop().CommunityPoints(), pointsAfterOpening);
    EXPECT_EQ(RewardLevels(), 1);
    EXPECT_EQ(Game().saveManager->Savegame()->achievements["Events"], 1);
    EXPECT_EQ(Hazel().customer->state, CustomerState::EventParticipant);

    ServeUntilClosed();
    EXPECT_GT(Shop().stats.itemsSold, 0) << "the guests stroll off to shop";
    EndTheDay();
    EXPECT_TRUE(Decorations().empty());
    EXPECT_FALSE(Player::Sees("EventRug"));
    EXPECT_TRUE(Customers().ActiveCustomers().empty());
    EXPECT_FALSE(Events().HasEventToday());
}

TEST_F(CalendarEvents, AnOpeningThatIsSavedHalfwayGoesOnAndPaysOnce) {
    StartPartyDay();
    player.Click("HUD/OpenShop");
    // The first reload is meant to hit the fade before the guests have come in. Were they already
    // there, the test would cover the dialogue twice and this stage not at all.
    ASSERT_TRUE(Customers().ActiveCustomers().empty()) << "the screen is not black yet";
    Reload();
    player.WaitFor("Dialogue/Window");
    // The cast is noted here and compared after the second reload, which falls into the dialogue:
    // the loaded opening must bring back as many guests, neither doubled nor lost.
    const std::size_t cast = Customers().ActiveCustomers().size();
    Reload();
    ReadDialogue();
    player.Click("EventReward/Close");
    EXPECT_EQ(Customers().ActiveCustomers().size(), cast);
    Reload();
    player.Wait(1);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(RewardLevels(), 1);
    EXPECT_EQ(Game().saveManager->Savegame()->achievements["Events"], 1);
}

// Saved while the event's opening holds the day's points back, the loaded day pays them once, as the unsaved one does.
TEST_F(CalendarEvents, AnOpeningSavedBeforeItsPointsShowPaysThemOnce) {
    // Holds one total for each round, first the day that was never saved in its talk, then the
    // saved one.
    std::vector<int> paid;
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved in the dialogue" : "never saved");
        StartPartyDay();
        Display({"teapot", "teapot", "cactus", "radio"});
        // Only the difference from this number counts, so whatever the shop owns before the
        // opening does not matter.
        const int before = Shop().CommunityPoints();
        player.Click("HUD/OpenShop").WaitFor("Dialogue/Window");
        if (saved) Reload();
        ReadDialogue();
        player.Click("EventReward/Close").Wait(10);
        paid.push_back(Shop().CommunityPoints() - before);
        // Both rounds end with a reload, which must not pay the same points again.
        Reload();
        player.Wait(2);
        EXPECT_EQ(Shop().CommunityPoints() - before, paid.back()) << "once";
    }
    // Were only the reward paid, both rounds could agree and still be wrong, so the first total
    // must be more than that.
    EXPECT_GT(paid[0], Shop().communityPointsForEvent) << "the reward and the opening's points";
    EXPECT_EQ(paid[1], paid[0]);
}

// The opening looks at the party; once its talk is over, the view glides back to where the player had it, without a
// jump, and stays there.
TEST_F(CalendarEvents, AfterTheTalkTheViewGoesBackToWhereThePlayerHadIt) {
    StartPartyDay();
    CameraMovement& camera = *Game().cameraMovement;
    // The camera is bound once, which is enough as nothing is loaded in this test.
    const auto view = [&camera] { return camera.Object().Position(); };
    player.MoveTo({400, 300}).Scroll(2).Wait(0.5f);
    const Vec2 players = view();
    const float zoom = camera.Zoom();
    // Without a distance to cover and a zoom to restore, the expectations below would hold even if
    // the view never moved.
    ASSERT_GT(Distance(players, Events().focusPoint), 1) << "the party is elsewhere";
    ASSERT_NE(zoom, Game().cameraMovement->startZoom) << "the player has zoomed";

    player.Click("HUD/OpenShop").WaitFor("Dialogue/Window");
    EXPECT_EQ(view(), Events().focusPoint);
    ReadDialogue();
    player.Click("EventReward/Close");
    const float way = Distance(players, Events().focusPoint);
    // No frame may cover a quarter of the way or more: with 12 units to go, each step has to stay
    // below 3. After the 64 frames the view must have arrived.
    for (int frame = 0; frame < 64; ++frame) {
        const Vec2 before = view();
        player.Step();
        ASSERT_LT(Distance(view(), before), way / 4) << "no jump, frame " << frame;
    }
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_LT(Distance(view(), players), 0.01f);
    EXPECT_FLOAT_EQ(camera.Zoom(), zoom);
    player.Wait(1);
    EXPECT_LT(Distance(view(), players), 0.01f) << "and it stays";
}

// Saved from the menu while the opening's talk looks at the party, the loaded shop still knows where the player had
// the view, and gives it back once the talk is over.
TEST_F(CalendarEvents, AnOpeningSavedInItsTalkGivesTheViewBackAfterTheTalk) {
    StartPartyDay();
    // Looks the camera up on each call, since the game is loaded anew halfway and a reference
    // taken before that could be stale.
    const auto view = [] { return Game().cameraMovement->Object().Position(); };
    player.MoveTo({400, 300}).Scroll(2).Wait(0.5f);
    const Vec2 players = view();
    const float zoom = Game().cameraMovement->Zoom();
    ASSERT_GT(Distance(players, Events().focusPoint), 1) << "the party is elsewhere";

    player.Click("HUD/OpenShop").WaitFor("Dialogue/Window");
    // Makes sure that the save is made while the view is on the party and not on the player's own
    // place.
    ASSERT_EQ(view(), Events().focusPoint);
    SaveFromThePauseMenuAndLoad();
    ReadDialogue();
    player.Click("EventReward/Close").Wait(1.5f);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_LT(Distance(view(), players), 0.01f);
    EXPECT_FLOAT_EQ(Game().cameraMovement->Zoom(), zoom);
}

// Saved from the menu in the middle of a talk, the shop says so where the player can read it: over the talk's window
// wherever the two meet.
TEST_F(CalendarEvents, ASaveInTheMiddleOfATalkSaysSoInSight) {
    StartPartyDay();
    player.Click("HUD/OpenShop").WaitFor("Dialogue/Window");
    player.Press("Escape").Click("Pause/Save").Wait(0.5f);
    ASSERT_TRUE(Player::Sees("SavedNote"));
    ASSERT_TRUE(Player::Sees("Dialogue/Window"));
    SceneObject& note = Player::Find("SavedNote");
    SceneObject& talk = Player::Find("Dialogue/Window");
    // The two may lie apart on some screens, and then the order of their canvases does not matter.
    // Only where they overlap must the note's canvas have the higher order.
    const bool meet = Element::Of(note).ScreenRect().Overlaps(Element::Of(talk).ScreenRect());
    EXPECT_TRUE(!meet || note.GetInParents<Canvas>()->Order() > talk.GetInParents<Canvas>()->Order())
        << "the talk's window covers the note";
}

// A talk taken up again from a save looks at the party, as it did when it was saved, wherever the loaded shop would
// have put the view.
TEST_F(CalendarEvents, AnOpeningSavedInItsTalkLooksAtThePartyOnceLoaded) {
    StartPartyDay();
    // Moves the view away from the party first, so that a loaded shop which simply restores the
    // player's view would fail.
    player.MoveTo({400, 300}).Scroll(2).Wait(0.5f);
    player.Click("HUD/OpenShop").WaitFor("Dialogue/Window");
    SaveFromThePauseMenuAndLoad();
    // The wait after the window has come leaves time for any glide to end, so the place measured
    // is where the view rests.
    player.WaitFor("Dialogue/Window").Wait(1.5f);
    EXPECT_LT(Distance(Game().cameraMovement->Object().Position(), Events().focusPoint), 0.01f);
}

// The gift comes with the opening, before any guest has come in, and so it says that it is the event's, not the
// guests'.
TEST_F(CalendarEvents, TheOpeningsGiftIsTheEventsByName) {
    StartPartyDay();
    player.Click("HUD/OpenShop");
    ReadDialogue();
    player.WaitFor("EventReward/Title");
    // Shows that the gift appears before anything has been sold.
    EXPECT_EQ(Shop().stats.itemsSold, 0);
    const std::string title = Player::TextOf("EventReward/Title");
    // The event's name is looked up in the current language, while the word searched for in the
    // next check is plain English.
    EXPECT_NE(title.find(BrinLoca::Translate(TeaParty().LocaID())), std::string::npos) << title;
    EXPECT_EQ(title.find("guests"), std::string::npos) << title;
}

TEST_F(CalendarEvents, AGuestWithAWishStrollsToThePieceThatHoldsIt) {
    StartPartyDay();
    Display({"teapot"});
    // Undoes the finished story that StartPartyDay has set, so that Hazel has something to wish
    // for again.
    Story().state = {};
    // Nine strollers are more than the usual limit lets out, and with a chance of zero for staying
    // inside the event space, a guest who walks heads for the shop.
    Customers().settings.maxEventPeopleWalkingInStore = 9;
    Customers().settings.figure.probabilityToWalkInsideEventSpace = 0;
    player.Click("HUD/OpenShop");
    ReadDialogue();
    player.Click("EventReward/Close");
    ASSERT_TRUE(FigureOf(Hazel())->WantedItem()) << "she was on her way when the party began";

    Shop().SetGameSpeed(4);
    // The way from the wish to its furniture: the item lies in a placement grid, and the grid's
    // parent is the piece.
    const Furniture& table = *FigureOf(Hazel())->WantedItem()->parentGrid->parent;
    player.WaitUntil([] { return FigureOf(Hazel())->IsWalking(); });
    // Customer points are offsets from the piece's cell, so the target is made relative first:
    // with the table on {12, 16}, a target of {13, 15} is the offset {1, -1}. A count of 1 means
    // that it is one of the points.
    EXPECT_EQ(std::ranges::count(table.customerPoints, Hazel().customer->target - table.cell), 1);
}

TEST_F(CalendarEvents, DecorationsComeBackAsArrangedUntilTheirVersionChanges) {
    StartPartyDay();
    const std::set<std::string> designed = Decorations();
    const auto& pieces = Game().furnitureManager->instancedFurniture;
    // The two stars go from the iterator to the handle and from there to the piece. The result is
    // not compared with the end, so the party's design must contain a TeaTable.
    Furniture& table = **std::ranges::find(pieces, "TeaTable", [](const auto& piece) { return piece->ID->name; });
    table.StartDragging();
    // Asking for the value throws if the table cannot stand there, so a blocked cell ends the test
    // here.
    table.PlaceAt(table.CanPlaceAt(FurnitureManager::Cell2World({18, 10}), table.furnitureType).value());
    const std::set<std::string> arranged = Decorations();
    ASSERT_NE(arranged, designed);

    // Ends the party's day and loads the save, so the next party can only know the new arrangement
    // from what was stored.
    PassDays();
    Reload();
    PlanAndSleep();
    EXPECT_EQ(Decorations(), arranged);
    // Raising the hash stands for a changed design: the stored arrangement no longer belongs to
    // it, and the designed one is used again.
    ++TeaParty().hash;
    PlanAndSleep();
    EXPECT_EQ(Decorations(), designed);
}

TEST_F(CalendarEvents, EveryEventsDecorationsFitOnTheEventFloorAndLeaveRoomForFive) {
    StartStoryShop();
    for (GameEvent* event : GameEvent::All()) {
        SCOPED_TRACE(event->name);
        std::set<std::pair<int, int>> covered;
        for (const auto& [type, position, flipped] : event->decoration) {
            const Vec2i size{type->furnitureTemplate->width, type->furnitureTemplate->height};
            // A flipped piece swaps width and height: 3 by 2 becomes 2 by 3.
            const Vec2i footprint = flipped ? size.Swapped() : size;
            for (int i = 0; i < footprint.x * footprint.y; ++i) {
                // Walks the footprint row by row: with a width of 2, i = 3 gives the offset {1,
                // 1}.
                const Vec2i cell = position + Vec2i{i % footprint.x, i / footprint.x};
                EXPECT_TRUE(Game().gridManager->GetCell(cell).isEventSpace) << type->name;
                // The insertion fails when another piece already covers the cell, so this catches
                // pieces that overlap.
                EXPECT_TRUE(covered.emplace(cell.x, cell.y).second) << type->name;
            }
        }
        event->instance->StartEvent();
        // Equal bounds leave nothing to chance: each opening brings five guests.
        event->totalCharacterAmount = {5, 5};
        // The guests choose their places by chance.
        for (int opening = 0; opening < 20; ++opening) {
            // Called directly, without the fade, so that twenty openings with different places can
            // be tried quickly.
            event->instance->FadeReachedBlack();
            ASSERT_TRUE(LoggedLines("Could not find a free event floor cell").empty());
            // The loop takes the front guest each time and ends because a despawned guest leaves
            // the list. A range loop would be walking over a list that shrinks under it.
            while (!Customers().ActiveCustomers().empty()) {
                Customers().ActiveCustomers().front().figure->Despawn();
            }
        }
        // Clears the floor for the next event in the list.
        event->instance->EndEvent();
    }
}

// The player's furniture may stand anywhere around the event floor, and a party's pieces on it leave a trash can
// there, the smallest of them, in sight and within reach of the pointer, every room bought.
TEST_F(CalendarEvents, NoEventsDecorationsHideAPieceBehindThem) {
    StartStoryShop();
    for (const Handle<Room>& room : Room::GetRooms()) {
        if (!room->unlocked) room->Unlock();
    }
    Furniture& can = Goods::Stand("TrashCan", {8, 20});
    // Returns true only if the can stands on exactly the cell asked for, since the spot offered
    // may be a different one. The step afterwards lets a frame pass, so that the picking sees the
    // can in its new place.
    const auto moveTo = [this, &can](Vec2i cell) {
        can.StartDragging();
        const auto spot = can.CanPlaceAt(FurnitureManager::Cell2World(cell), can.furnitureType);
        if (spot) can.PlaceAt(*spot);
        player.Step();
        return spot.has_value() && can.cell == cell;
    };
    // The share of its pixels that the pointer finds it at.
    const auto pixelsInSight = [&can] {
        const IDCamera& picker = *Camera::Main()->Object().Get<IDCamera>();
        int count = 0;
        for (const SpriteRenderer* sprite : can.Object().GetAllInChildren<SpriteRenderer>()) {
            // Such a sprite cannot be picked at all and would add nothing.
            if (sprite->PickLayer() == Layers::None) continue;
            const Rect bounds = sprite->WorldBounds();
            const Rect onScreen{Player::ToScreen(bounds.min), Player::ToScreen(bounds.max)};
            for (float x = onScreen.min.x; x < onScreen.max.x; x += 2) {
                for (float y = onScreen.min.y; y < onScreen.max.y; y += 2) {
                    count += picker.GetIDAt({x, y}) == sprite->PickColor() ? 1 : 0;
                }
            }
        }
        return count;
    };
    // Each reachable cell with the samples counted there while no event stands on the floor; this
    // is the measure for the second half of the test.
    std::vector<std::pair<Vec2i, int>> around;
    for (const RoomCellData* cell : Game().gridManager->GetAllEventCells()) {
        // Four cells to each side make a square of 81 around every event cell. The squares overlap
        // widely, hence the search for duplicates, which comes before the move because moving is
        // the costly part.
        for (int dx = -4; dx <= 4; ++dx) {
            for (int dy = -4; dy <= 4; ++dy) {
                const Vec2i near = cell->cell + Vec2i{dx, dy};
                if (Game().gridManager->GetCell(near).isEventSpace) continue;
                if (std::ranges::count(around, near, &std::pair<Vec2i, int>::first) || !moveTo(near)) continue;
                around.emplace_back(near, pixelsInSight());
            }
        }
    }
    // With too few cells the loop below would pass without having tested much.
    ASSERT_GT(around.size(), 20U);
    for (GameEvent* event : GameEvent::All()) {
        SCOPED_TRACE(event->name);
        event->instance->StartEvent();
        player.Step();
        for (const auto& [cell, alone] : around) {
            ASSERT_TRUE(moveTo(cell));
            // A piece may hide up to half of what was in sight without the event; with 300 samples
            // alone, 150 must remain.
            EXPECT_GE(pixelsInSight(), alone / 2) << "a can on " << cell.x << " " << cell.y;
        }
        event->instance->EndEvent();
    }
}

TEST_F(CalendarEvents, TheCastFollowsTheOverridesAndNobodyComesTwice) {
    StartStoryShop();
    GameEvent& party = TeaParty();
    StoryCharacter* otto = StoryCharacter::Parse("Otto");
    party.sideCharacters = {&Hazel()};
    const StoryConversationReference hello{&Story(), "HazelsTable_Hello"};
    // The same conversation stands in the last field for Hazel and in the middle one for Otto.
    // Before it has been told Hazel takes part and Otto does not; after it, the other way round.
    Hazel().overrideEventParticipations = {{&party, {}, hello}};
    otto->overrideEventParticipations = {{&party, hello, {}}};
    // Hazel is named twice, as a side character and by her override, and still must be drawn once.
    EXPECT_EQ(party.instance->DrawCast(nullptr), std::vector{&Hazel()});

    party.sideCharacters.clear();
    // Moves the story past its Hello, which turns both overrides round. The side characters are
    // cleared first, since Hazel would otherwise still come as one of them.
    SkipTo("Wish");
    EXPECT_EQ(party.instance->DrawCast(nullptr), std::vector{otto});
}

TEST_F(CalendarEvents, ANewEventsBadgeLiesOverTheClockInsteadOfUnderIt) {
    StartStoryShop();
    TeaParty().instance->isNew = true;
    TeaParty().instance->Unlock();
    player.WaitFor("Clock/Badge", 2);
    const SceneObject& badge = Player::Find("Clock/Badge");
    EXPECT_EQ(badge.Parent()->Children().back(), &badge)
        << "the clock's panel is drawn after the badge pinned on its corner, and hides it";
}

TEST_F(CalendarEvents, WithNothingToUnlockThePointsArePaidAtOnce) {
    StartPartyDay();
    // With neither furniture nor stories there is no talk or reward window to wait for, so the 20
    // points must be there as soon as the fade reports its end. The event is not counted as an
    // achievement.
    TeaParty().unlockableFurniture = nullptr;
    TeaParty().stories.clear();
    const int points = Shop().CommunityPoints();
    TeaParty().instance->FadeIsDone();
    EXPECT_EQ(Shop().CommunityPoints(), points + 20);
    EXPECT_EQ(Game().saveManager->Savegame()->achievements["Events"], 0);
}

TEST_F(CalendarEvents, ARewardThatWasNotCollectedIsNotPaidInAnotherShop) {
    StartPartyDay();
    player.Click("HUD/OpenShop").WaitFor("Dialogue/Window");
    // Leaves in the middle of the talk, while the reward is still pending.
    Game().QuitGame();
    player.WaitFor("MainMenu/NewGame").Wait(2);
    Play(BrinSaveGame::New("Second shop", "Sam"));
    EXPECT_FALSE(TeaParty().IsUnlocked());
    // Ends the first shop's talk by hand inside the second shop. Anything still waiting for that
    // end would unlock the reward now.
    StoryConversation::Parse("TeaPartyTalk_First")->Ended();
    player.Wait(1);
    EXPECT_EQ(RewardLevels(), 0);
}

TEST_F(CalendarEvents, TheDaysBoxesCarryItsTagsAndOldDaysAreForgotten) {
    StartPartyDay();
    const std::vector<ItemTag*> tags = Game().boxManager->GetItemTags(true, 3, true);
    // The event's own tags come first and in their order, and the third is free. This comparison
    // needs an event with exactly two tags.
    EXPECT_EQ(std::vector(tags.begin(), tags.begin() + 2), TeaParty().itemTags);
    // When a single tag is asked for, it has to be one of the event's.
    EXPECT_EQ(std::ranges::count(TeaParty().itemTags, Game().boxManager->GetItemTags(true, 1, true).at(0)), 1);
    // The party was on day 2. On day 17, fifteen days later, it is still known; one more night
    // makes it day 18, and it is gone.
    PassDays(15);
    EXPECT_TRUE(Events().HasEventOn(2));
    PassDays();
    EXPECT_FALSE(Events().HasEventOn(2));
}

class ShotsOfEvents : public CalendarEvents {};

TEST_F(ShotsOfEvents, TeaParty) {
    StartPartyDay();
    Display({"teapot", "teapot", "cactus"});
    Reload();
    // The reload puts the picture on a loaded day, and the key presses carry the talk past its
    // first moment.
    player.Click("HUD/OpenShop").WaitFor("Dialogue/Window").Press("Space").Press("Space").Press("Space").Wait(0.5f);
    ShootAll("event_dialogue");
}

TEST_F(ShotsOfEvents, TheOpeningsGift) {
    StartPartyDay();
    player.Click("HUD/OpenShop");
    ReadDialogue();
    player.WaitFor("EventReward/Title").Wait(0.6f);
    ShootAll("event_gift");
}

TEST_F(ShotsOfEvents, TheToyFairBesideATrashCan) {
    StartStoryShop();
    GameEvent& fair = *GameEvent::Parse("ToyFair");
    fair.instance->Unlock();
    // Put up before the night, so that it already stands there when the fair's decorations arrive.
    Goods::Stand("TrashCan", {21, 15});
    Events().ScheduleEvent(2, &fair);
    PassDays();
    player.Wait(0.5f);
    ShootAll("event_fair_beside_trash_can");
}

TEST_F(ShotsOfEvents, TheViewGivenBackAfterTheTalkOfALoadedDay) {
    StartPartyDay();
    player.MoveTo({400, 300}).Scroll(2).Wait(0.5f);
    player.Click("HUD/OpenShop").WaitFor("Dialogue/Window");
    SaveFromThePauseMenuAndLoad();
    ReadDialogue();
    // The popup with the points would cover the view, so the picture waits until it has gone.
    player.Click("EventReward/Close").WaitUntil([] { return !Player::Sees("ShopPoints/Popup"); }, 15, "the points");
    player.Wait(1);
    ShootAll("event_view_given_back_after_loading");
}

TEST_F(ShotsOfEvents, TheBadgeOfANewEventOnTheClock) {
    StartStoryShop();
    TeaParty().instance->isNew = true;
    TeaParty().instance->Unlock();
    player.WaitFor("Clock/Badge", 2).Wait(0.5f);
    ShootAll("event_new_badge");
}

TEST_F(ShotsOfEvents, AFullCastBelowTheDaysPoints) {
    StartStoryShop();
    GameEvent& fair = *GameEvent::Parse("ToyFair");
    fair.instance->Unlock();
    fair.totalCharacterAmount = {5, 5};
    Events().ScheduleEvent(2, &fair);
    PassDays();
    // The stocked tables give the day points to show in the popup above the guests.
    Goods::Fill(Goods::Stand("WoodenTable", {16, 17}), "Toys");
    Goods::Fill(Goods::Stand("WoodenTable", {12, 17}), "Kitchen");
    player.Click("HUD/OpenShop");
    ReadDialogue();
    player.Click("EventReward/Close").WaitFor("ShopPoints/Popup").Wait(0.5f).Screenshot("event_cast");
}

} // namespace
} // namespace gleanwick
