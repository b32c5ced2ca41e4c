/*
 * Plays one customer's story through the running game, using the mouse, keyboard or gamepad, and
 * checks what the player sees as well as what the story managers hold. The fixture adds helpers to
 * the story test base: they serve Hazel, close the shop and bring a story box on offer, and they
 * compare progress as text before and after a reload. The longest test walks the story in order,
 * so each stage builds on the money, points, requests and events left by the one before. The
 * others jump to a conversation or change its data to test input timing, requirements, deliveries,
 * customers and damaged saves. The last two take screenshots.
 */
#include "core/lifecycle/scene_load_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "customers/actor/fake_dialogue_customer.h"
#include "customers/actor/speech_bubble.h"
#include "customers/stories/story_request.h"
#include "engine/assets/bitmap.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/canvas/selectable.h"
#include "engine/devices/input_action.h"
#include "engine/io/members.h"
#include "engine/render/graphics.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "support/log_watch.h"
#include "support/shop_stage.h"
#include "support/story_test.h"

#include <map>

namespace gleanwick {
namespace {

using enum CustomerState;

// Holds the helpers shared by the tests below. They act on the running game through its global
// accessors, so a story shop has to be started before they are called.
class Storytelling : public StoryTest {
protected:
    // Bought boxes stay out of the count, so it drops when a purchase goes through even if the box
    // itself is still in the list.
    static int StoryBoxesOnOffer() {
        const auto isOffer = [](const auto& box) { return box->IsStoryBox() && !box->wasBought; };
        return static_cast<int>(std::ranges::count_if(Game().boxManager->itemBoxes, isOffer));
    }

    /// Whatever a reload must neither lose nor hand out again.
    static std::string Progress() {
        // Requests are joined in list order, so a reload that only reorders them also counts as a
        // change.
        std::string requests;
        for (const auto& request : Stories().requests) {
            requests += ToJson(*request).ToText();
        }
        // One string for everything lets a single comparison cover it, and a failure prints both
        // versions side by side. New progress that must survive a reload belongs here, or the
        // reload checks will not notice its loss.
        return fmt::format("{} {} money {} points {} offers {} party {} choices {}", ToJson(Story().state).ToText(),
                           requests, Shop().Money(), Shop().CommunityPoints(), StoryBoxesOnOffer(),
                           TeaParty().IsUnlocked(), Stories().HasChoice("HazelsTable_Hello_Tea"));
    }

    // The wait lets the loaded game run for a moment before the second snapshot, so a reward or
    // talk that is triggered again on loading shows up as a difference or as an open dialogue
    // window.
    void ExpectReloadChangesNothing() {
        const std::string before = Progress();
        Reload();
        player.Wait(1);
        EXPECT_EQ(Progress(), before);
        EXPECT_FALSE(Player::Sees("Dialogue/Window"));
    }

    /// Opens, serves Hazel and reads what she says. Answers the points that the talk has earned.
    int ServeHazel(const std::string& option = "Option1") {
        Shop().OpenShop();
        Shop().SetGameSpeed(4);
        player.Click(WaitForHazel(Buying)).WaitFor("Dialogue/Window");
        // Read once the window is open and before any line is read, so the difference returned
        // leaves out points gained earlier in the day.
        const int before = Shop().CommunityPoints();
        ReadDialogue(option);
        // Some talks end in a photo that has to be kept before play goes on; the others skip this
        // step. The short wait gives the photo time to appear fully.
        if (Player::Sees("Dialogue/Photo")) player.Wait(0.5f).Click("Dialogue/Keep");
        return Shop().CommunityPoints() - before;
    }

    // Moves the clock to the end of opening hours instead of playing the day out, then waits for
    // the shop to close by itself. The days pass only after that, so leaving customers are dealt
    // with first.
    void CloseForTheNight() {
        Shop().SetGameSpeed(4);
        Shop().SetShopTimer(Shop().shopOpenTime);
        player.WaitUntil([] { return Shop().ShopIsClosed(); }, 60, "closing time");
        PassDays();
    }

    // The counter has to be raised before the days pass, since the box depends on both the party's
    // counter and the waiting time. A test that needs the two apart sets them itself.
    void OfferHazelsBox() {
        TeaParty().instance->counter = 1;
        SkipTo("Attic");
        PassDays(2);
    }
};

// Runs each of its tests once per input device, with the device as the parameter.
class WholeStory : public Storytelling, public testing::WithParamInterface<Hands> {};

// The generator names the runs after the device, so a failure reads as Mouse or Gamepad rather
// than as an index.
INSTANTIATE_TEST_SUITE_P(, WholeStory, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Follows the story from the first talk to the finished photo and reloads after every stage. Each
// block relies on the state left by the previous one, so the order of the blocks can't be changed.
TEST_P(WholeStory, DialogueChoiceRequestBoxAndPhotoSurviveReloads) {
    // The two devices take different answers, so both branches of the choice are played through to
    // the end without a further parameter.
    const bool picksTea = GetParam() == Hands::Mouse;
    const std::string option = picksTea ? "Option1" : "Option2";
    // The device is chosen again after each reload, so the steps that follow still run on the one
    // under test.
    const auto reload = [&] {
        ExpectReloadChangesNothing();
        player.Use(GetParam());
    };
    StartStoryShop();
    player.Use(GetParam());
    Display({"teapot"});
    PassDays();

    // The talk is worth 10 points whichever answer is picked; the two checks after it show that
    // exactly the chosen one was recorded.
    EXPECT_EQ(ServeHazel(option), 10);
    EXPECT_EQ(Stories().HasChoice("HazelsTable_Hello_Tea"), picksTea);
    EXPECT_EQ(Stories().HasChoice("HazelsTable_Hello_Milk"), !picksTea);
    reload();

    CloseForTheNight();
    // An assertion rather than an expectation, because the phone steps below need the request to
    // exist.
    ASSERT_EQ(Stories().OpenRequests().size(), 1U);
    reload();
    player.Click("HUD/Phone").Click("Phone/Requests");
    EXPECT_EQ(Player::TextOf("Phone/Wanted"), "Something for the tea table");
    // Viewing the request is what marks it as read; nothing else is pressed in between.
    EXPECT_FALSE(Stories().HasUnreadRequest());
    player.Click("Phone/Close").Wait(0.5f);

    // Puts the wanted teapot on a table, which fulfils the request. The next visit then closes it
    // and unlocks the party.
    Goods::Put("teapot", Goods::Stand("WoodenTable", {13, 11}));
    EXPECT_EQ(ServeHazel(), 10);
    EXPECT_TRUE(Stories().OpenRequests().empty());
    EXPECT_TRUE(TeaParty().IsNew());
    // The story now rests on an event that the player has to schedule, and it must be the only one
    // listed as waiting.
    EXPECT_EQ(Stories().GetAllStoriesWaitingForEvent(), std::vector{&Story()});
    reload();

    // The box does not come with the first night after scheduling but with the following one: 0 on
    // offer, then 1.
    Events().ScheduleEvent(Shop().day + 1, &TeaParty());
    CloseForTheNight();
    EXPECT_EQ(StoryBoxesOnOffer(), 0) << "the day after the party";
    PassDays();
    ASSERT_EQ(StoryBoxesOnOffer(), 1);
    reload();

    // Taken before the purchase, because buying starts the cut scene, which changes money, points
    // and camera together.
    const int money = Shop().Money();
    const int points = Shop().CommunityPoints();
    const float zoom = Game().cameraMovement->Zoom();
    player.Click("HUD/Phone").Click("Phone/Buy").WaitFor("Dialogue/Window");
    EXPECT_TRUE(Stories().fakeDialogueCustomer->Object().IsActiveInHierarchy());
    // The HUD is hidden while the cut scene runs, so the phone can't be opened a second time from
    // there.
    EXPECT_FALSE(Player::Sees("HUD/Phone"));
    ReadDialogue(option);
    // The game state can hold several states at once, so this waits for the cut scene to leave it.
    // Closing the phone then has to bring it back to plain Game, checked below.
    player.WaitUntil([] { return !Game().stateManager->gameState.ContainsState(GameState::Cutscene); });
    player.Click("Phone/Close").Wait(0.5f);
    EXPECT_EQ(State(), GameState::Game);
    // Compared exactly: the camera must return to the very zoom it had, not merely close to it.
    EXPECT_EQ(Game().cameraMovement->Zoom(), zoom);
    // The box costs 15 and the talk in the cut scene earns 10 points. With 100 money and 20 points
    // before, 85 and 30 are expected.
    EXPECT_EQ(Shop().Money(), money - 15);
    EXPECT_EQ(Shop().CommunityPoints(), points + 10);
    reload();

    PassDays(2);
    Goods::Put("teapot", Goods::Stand("SideTable", {16, 17}));
    EXPECT_THAT(Stories().GetAllFinishedStoriesWithPhoto(), testing::Not(testing::Contains(&Story())));
    // The counter is compared with its own earlier value, so the check holds whatever the save
    // already contained.
    const int completed = Game().saveManager->Savegame()->achievements["StoriesCompleted"];
    EXPECT_EQ(ServeHazel(), 50);
    EXPECT_TRUE(Story().IsStoryDone());
    EXPECT_THAT(Stories().GetAllFinishedStoriesWithPhoto(), testing::Contains(&Story()));
    EXPECT_EQ(Game().saveManager->Savegame()->achievements["StoriesCompleted"], completed + 1);
    reload();
}

// The first opening after a new request goes straight to it and clears the mark. The second
// opening shows the usual page, recognised by its reroll button.
TEST_P(WholeStory, ThePhoneOpensOnTheRequestThatItsMarkAnnounces) {
    StartStoryShop();
    player.Use(GetParam());
    Display({"teapot"});
    PassDays();
    ServeHazel();
    CloseForTheNight();
    ASSERT_TRUE(Stories().HasUnreadRequest());
    player.WaitFor("Phone/Badge", 2);

    player.Click("HUD/Phone").Wait(0.5f);
    EXPECT_TRUE(Player::Sees("Phone/Wanted"));
    EXPECT_FALSE(Player::Sees("Phone/Reroll"));
    EXPECT_FALSE(Stories().HasUnreadRequest());
    player.Click("Phone/Close").Wait(0.5f);

    EXPECT_FALSE(Player::Sees("Phone/Badge"));
    player.Click("HUD/Phone").Wait(0.5f);
    EXPECT_TRUE(Player::Sees("Phone/Reroll"));
    EXPECT_FALSE(Player::Sees("Phone/Wanted"));
}

// The answer that the mouse or the gamepad points at lights up, and the other one does not: what a click or a press
// would choose is in plain view.
TEST_P(WholeStory, ThePointedAnswerLightsUp) {
    StartStoryShop();
    player.Use(GetParam());
    Talk("Hello").Play();
    player.Step(2);
    while (!Player::Sees("Dialogue/Option1")) {
        player.Click("Dialogue/Next").Step();
    }
    player.Wait(0.5f);
    // The plate beside the words, as drawn.
    const auto lightness = [](const char* option) {
        // Screen coordinates count upwards from the bottom and bitmap rows downwards from the top,
        // so the row is flipped: in a shot 720 high, a centre at y 100 is read from row 619. The
        // 14 pixels from the left edge keep the sample off the text.
        const Rect area = Element::Of(Player::Find(option)).ScreenRect();
        const Bitmap shot = Graphics::Screenshot();
        const Color32 pixel = shot.At(FloorToInt(area.min.x + 14), shot.Height() - 1 - FloorToInt(area.Center().y));
        // The sum of three channels, so the margin of 30 used below is about 10 per channel.
        return pixel.r + pixel.g + pixel.b;
    };
    // Each answer is pointed at in turn, so the light has to move away from the first as well as
    // come on.
    for (const auto& [pointed, other] :
         {std::pair{"Dialogue/Option2", "Dialogue/Option1"}, {"Dialogue/Option1", "Dialogue/Option2"}}) {
        player.PointAt(pointed).Wait(0.5f);
        EXPECT_GT(lightness(pointed), lightness(other) + 30) << pointed;
    }
    if (GetParam() == Hands::Mouse) {
        // Space points at an answer, and the pointer moving off it takes the light away, and with it the answer.
        player.Press("Space").Wait(0.5f);
        EXPECT_GT(lightness("Dialogue/Option1"), lightness("Dialogue/Option2") + 30) << "pointed at by Space";
        const Rect first = Element::Of(Player::Find("Dialogue/Option1")).ScreenRect();
        // Goes 60 pixels above the first answer, clear of both. Neither may stay lit, so the two
        // plates must match exactly.
        player.MoveTo({first.Center().x, first.max.y + 60}).Wait(0.5f);
        EXPECT_EQ(lightness("Dialogue/Option1"), lightness("Dialogue/Option2"));
        // With no answer lit, Enter must choose none. The click further down still finds the
        // answer, which shows that the talk stayed open.
        player.Press("Enter").Wait(0.5f);
        EXPECT_FALSE(Stories().HasChoice("HazelsTable_Hello_Tea") || Stories().HasChoice("HazelsTable_Hello_Milk"))
            << "an answer chosen unseen";
    }
    player.Click("Dialogue/Option1");
    EXPECT_TRUE(Stories().HasChoice("HazelsTable_Hello_Tea"));
    ReadDialogue();
}

TEST_F(Storytelling, OnePressShowsOneLineAndNeverSkipsAChoice) {
    StartStoryShop();
    player.Use(Hands::Gamepad);
    // One child of the container is not a spoken line, hence the subtraction.
    const auto shown = [] { return Player::Find("Dialogue/Lines").Children().size() - 1; };
    Talk("Hello").Play();
    player.Step(2).PressPad("buttonSouth");
    EXPECT_EQ(shown(), 2U);

    player.Use(Hands::Mouse).Press("Escape").Press("Space").Click("Pause/Resume").Wait(0.5f);
    EXPECT_EQ(shown(), 2U) << "not behind the pause menu";
    for (int i = 0; i < 6; ++i) {
        player.Press("Space");
    }
    EXPECT_EQ(shown(), 5U);
    player.Use(Hands::Gamepad).Click("Dialogue/Option2");
    EXPECT_EQ(shown(), 6U) << "the reply and its one answer";
    // The lines after the choice are the replies to the two answers. Only the one for the second
    // answer may be marked as played.
    EXPECT_TRUE(Story().WasLinePlayed(Talk("Hello").lines[7]));
    EXPECT_FALSE(Story().WasLinePlayed(Talk("Hello").lines[6]));
    EXPECT_EQ(Audio::TimesPlayed("voice/warm"), 1);
}

TEST_F(Storytelling, APressReadsOnOrPointsAtAChoiceButNeverChoosesUnseen) {
    StartStoryShop();
    // The first answer, which a stray press would pick.
    const auto chosen = [] { return Stories().HasChoice("HazelsTable_Hello_Tea"); };
    const auto selected = [] { return CanvasEvents::Selected() ? CanvasEvents::Selected()->Object().name : ""; };
    // The order matters. The mouse pass ends on the second answer, so the first is still
    // unrecorded when the gamepad pass checks that nothing was chosen. The other way round, the
    // recorded choice would fail the mouse pass.
    for (const Hands hands : {Hands::Mouse, Hands::Gamepad}) {
        SCOPED_TRACE(EnumName(hands));
        // On the gamepad the key is ignored and the south button stands in for each of them.
        const auto press = [&](const std::string& key) {
            hands == Hands::Gamepad ? player.PressPad("buttonSouth") : player.Press(key);
        };
        player.Use(hands);
        Talk("Hello").Play();
        player.Step(2);
        while (!Player::Sees("Dialogue/Option1")) {
            press("Enter");
        }
        press("Enter");
        EXPECT_FALSE(chosen()) << "the press after the one that brought the choice, before it is in view";
        // Longer than the 0.3 seconds that the answers take to slide in, so from here on a press
        // counts.
        player.Wait(0.4f);
        EXPECT_TRUE(Player::Sees("Dialogue/Option2"));
        if (hands == Hands::Mouse) {
            // With the keyboard nothing is selected at first: Space points at the first answer, a
            // second Space at the other, and Enter takes the one pointed at.
            press("Space");
            EXPECT_EQ(selected(), "Option1");
            EXPECT_TRUE(CanvasEvents::IsNavigating()) << "and shows it";
            press("Space");
            EXPECT_EQ(selected(), "Option2") << "reading on only points at the other answer";
            EXPECT_FALSE(chosen());
            press("Enter");
            EXPECT_TRUE(Stories().HasChoice("HazelsTable_Hello_Milk")) << "the answer pressed on is chosen";
        } else {
            // The gamepad has the first answer selected without a further press, so the next press
            // chooses it.
            EXPECT_EQ(selected(), "Option1");
            press("buttonSouth");
            EXPECT_TRUE(chosen()) << "the answer pressed on is chosen";
        }
        ReadDialogue();
    }
}

// Reading on as fast as a thumb goes answers for the player on no device: only a press that begins once the answers
// have come to rest in view chooses, as with the keyboard, where the press before it has to point at one.
TEST_F(Storytelling, ARunOfPressesChoosesNoAnswerBeforeItIsInView) {
    StartStoryShop();
    // Rounded up so that a part of a frame counts as a whole one: at 0.04 seconds a frame, 7.5
    // becomes 8.
    const int slideFrames = CeilToInt(0.3f / player.frameTime);
    std::map<Hands, int> framesToAnswer;
    for (const Hands hands : {Hands::Mouse, Hands::Gamepad}) {
        SCOPED_TRACE(EnumName(hands));
        player.Use(hands);
        Talk("Hello").Play();
        player.Step(2);
        // Empty until the answers first appear, which keeps the presses that merely read on out of
        // the count.
        std::optional<int> frames;
        while (!frames || Player::Sees("Dialogue/Option1")) {
            hands == Hands::Gamepad ? player.PressPad("buttonSouth") : player.Press("Enter");
            // Each press is counted as two frames. Adding comes before the start value is set, so
            // the press that brought up the answers counts as 0. The loop ends when a press has
            // chosen and the answers are gone.
            if (frames) *frames += 2;
            if (!frames && Player::Sees("Dialogue/Option1")) frames = 0;
            // Ends the test if the answers are still there after 20 presses, instead of pressing
            // on forever.
            ASSERT_LT(frames.value_or(0), 40);
        }
        EXPECT_GT(*frames, slideFrames) << "chosen while the answers were sliding in";
        framesToAnswer[hands] = *frames;
        ReadDialogue();
    }
    // Neither device may be quicker at choosing than the other.
    EXPECT_EQ(framesToAnswer[Hands::Gamepad], framesToAnswer[Hands::Mouse]);

    // Nor does a click that went down on an answer before it was in place.
    player.Use(Hands::Mouse);
    Talk("Hello").Play();
    player.Step(2);
    while (!Player::Sees("Dialogue/Option1")) {
        player.Press("Space");
    }
    // Down in the last frame of the slide, when the answer stands all but in place, and up much later.
    player.Step(slideFrames - 4).MoveTo(Player::PixelOf(Player::Find("Dialogue/Option1"))).PointerDown();
    player.Wait(0.5f).PointerUp().Wait(0.5f);
    ASSERT_TRUE(Player::Sees("Dialogue/Option1")) << "chosen by a press that began while it slid in";
    // A full click on the resting answer does choose, so the refusal above was due to when the
    // press began.
    player.Click("Dialogue/Option1");
    EXPECT_FALSE(Player::Sees("Dialogue/Option1"));
    ReadDialogue();
}

// Space both reads on and stops the clock. While a talk is open the first use must win, and
// afterwards the second must work again, even when the talk was left by quitting.
TEST_F(Storytelling, SpaceReadsOnWithoutStoppingTheClock) {
    StartStoryShop();
    player.Click("HUD/OpenShop").Wait(1);
    const auto shown = [] { return Player::Find("Dialogue/Lines").Children().size() - 1; };
    Talk("Hello").Play();
    player.Step(2).Press("Space").Press("Space").Press("Space");
    EXPECT_EQ(shown(), 4U);
    ReadDialogue();
    EXPECT_EQ(ShopManager::GameSpeed(), 1);
    player.Press("Space");
    EXPECT_EQ(ShopManager::GameSpeed(), 0) << "afterwards Space stops the clock again";

    Talk("Hello").Play();
    player.Step(2).Press("Escape").Click("Pause/Quit").Click("QuitPopup/Confirm");
    // The input action can be judged only after the scene has finished loading.
    player.WaitUntil([] { return !SceneLoadManager::isLoading; });
    EXPECT_TRUE(BrinInput::TryGetAction("Game/GameSpeed0")->inputAction->IsEnabled()) << "nor after leaving a talk";
}

TEST_F(Storytelling, ALastLineThatIsAChoiceShowsAsAPlainLine) {
    StartStoryShop();
    // Cuts off everything after the fifth line, which is the choice, so no reply is left for an
    // answer to lead to.
    Talk("Hello").lines.resize(5);
    Talk("Hello").Play();
    // The option named here does not exist, so the talk can only end if the last line is read on
    // like any other.
    ReadDialogue("NoSuchOption");
    EXPECT_TRUE(Talk("Hello").HasPlayed());
    EXPECT_EQ(State(), GameState::Game);
}

// Days that pass before the counter is raised do not count towards the wait after it, hence no box
// on the first day. Once met, the counter's requirement stays met even when the counter falls back
// to 0.
TEST_F(Storytelling, RequirementsAreMetInOrderAndEachRestartsTheWait) {
    StartStoryShop();
    SkipTo("Attic");
    PassDays(3);
    TeaParty().instance->counter = 1;
    PassDays();
    EXPECT_EQ(StoryBoxesOnOffer(), 0);
    TeaParty().instance->counter = 0;
    PassDays();
    EXPECT_EQ(StoryBoxesOnOffer(), 1) << "a latch stays set";
    PassDays();
    // The box comes again on the second day because nobody bought it, which makes two log lines
    // but still one box on offer at a time.
    EXPECT_EQ(LoggedLines("Spawning special box HazelsTable_Attic").size(), 2U) << "again until it is bought";
}

TEST_F(Storytelling, ValuesThatDoNotResolveAreLoggedAndDecidedByType) {
    using enum StoryRequirementType;
    StartStoryShop();
    // Announces the errors beforehand, so that they count as expected when the broken values are
    // read.
    for (const char* error : {"Wait days is not", "Event name is not", "Conversation with ID", "Room requirement"}) {
        ExpectLoggedError(error);
    }
    for (const auto type : {WaitDays, Event, StoryRequirementType::Story, Conversation, EventCounter, Room}) {
        const StoryRequirement broken{type, "x"};
        // No type can make sense of "x". Conversation and Room then count as met, so the story
        // goes on, while the other four hold it back.
        EXPECT_FALSE(broken.Resolves());
        // The fixture's function needs its class name here, because the enumerator Story brought
        // in above hides it in this scope.
        EXPECT_EQ(broken.IsMet(StoryTest::Story()), type == Conversation || type == Room) << EnumName(type);
    }
}

TEST_F(Storytelling, DeliveriesBringTheWishAtTheLatestAfterThePityDays) {
    StartStoryShop();
    BoxManager& boxes = *Game().boxManager;
    // Rules out a wanted item arriving by luck, so a box that holds one can only come from the
    // guaranteed delivery.
    boxes.chanceForBoxWithTags = boxes.chanceForBoxHasItem = 0;
    SkipTo("Wish");
    PassDays();
    const StoryRequest& request = *Stories().requests.at(0);
    // The log is checked at the start of each round, before the day passes, so the delivery may
    // come with the third day at the earliest. Clearing the boxes and the daily numbers leaves
    // that delivery as the only box.
    for (int day = 1; day <= 3; ++day) {
        EXPECT_TRUE(LoggedLines("request item for request").empty());
        boxes.itemBoxes.clear();
        boxes.freeBoxesPerDay = boxes.otherBoxesPerDay = {0, 0};
        PassDays();
    }
    ASSERT_EQ(boxes.itemBoxes.size(), 1U);
    // The wanted item is looked for at the end of the box's contents.
    EXPECT_TRUE(request.CheckIsItemWhatRequestNeeds(boxes.itemBoxes[0]->items.back()));

    boxes.itemBoxes[0]->deletionChance = 1;
    PassDays();
    EXPECT_EQ(boxes.itemBoxes.size(), 1U) << "no second box while the first is on offer";
}

// Opening the shop finds nothing to serve Hazel with, and the teapot is put out only after
// loading. She can therefore come only if the running day checks again, and she must reserve that
// very teapot.
TEST_F(Storytelling, AfterLoadingAnOpenDayTheHourlyCheckSendsWhoeverCanNowBeServed) {
    StartStoryShop();
    SkipTo("Found");
    Shop().OpenShop();
    EXPECT_FALSE(Hazel().IsSpawned()) << "there is no teapot";
    Reload();
    Display({"teapot"});
    Shop().SetGameSpeed(4);
    player.WaitUntil([] { return Hazel().IsSpawned(); }, 12);
    EXPECT_EQ(Stage::Wares().at(0)->GetReservedCustomer(), Hazel().customer.get());
}

TEST_F(Storytelling, WhoGetsNoTimeSlotLetsGoAndComesAnotherDay) {
    StartStoryShop();
    Display({"teapot"});
    Shop().OpenShop();
    // So close to the late hour there is no slot left for another customer.
    Shop().SetShopTimer(Shop().lateTime - 1);
    Talk("Hello").SpawnCharacter();
    EXPECT_FALSE(Hazel().IsSpawned());
    // A reservation kept by a customer who never came would block the teapot for others. The item
    // index has to be back at 0 too, or the next visit would start in the middle of her list.
    EXPECT_FALSE(Stage::Wares().at(0)->IsReserved());
    EXPECT_EQ(Hazel().customer->nextItem, 0U);

    CloseForTheNight();
    Shop().OpenShop();
    EXPECT_TRUE(Hazel().IsSpawned());
}

// Reloading in the middle of the cut scene leaves the talk unplayed, so Hazel brings it to the
// shop instead. A second reload while she waits must not lose it either.
TEST_F(Storytelling, ASaveDuringTheCutSceneIsMadeUpForAtOpening) {
    StartStoryShop();
    OfferHazelsBox();
    player.Click("HUD/Phone").Click("Phone/Buy").WaitFor("Dialogue/Window");
    Reload();
    ASSERT_EQ(Story().GetNext(), &Talk("Handover"));

    Shop().OpenShop();
    Shop().SetGameSpeed(4);
    WaitForHazel(HeroWaitToTalk);
    Reload();
    // The figure is looked up after the reload, so the click goes to the one in the loaded scene.
    player.Wait(1).Click(*FigureOf(Hazel()));
    ReadDialogue();
    EXPECT_TRUE(Talk("Handover").HasPlayed());
    Shop().SetGameSpeed(4);
    player.WaitUntil([] { return !Hazel().IsSpawned(); });
}

TEST_F(Storytelling, WhoComesToTalkWithGoodsInHandAsksForAttentionThenPays) {
    StartStoryShop();
    SkipTo("Handover");
    Shop().OpenShop();
    WaitForHazel(WalkToHeroPosition);
    Item* goods = *std::ranges::find_if(Item::GetAllItems(), &Item::canBeBought);
    Hazel().customer->itemsInHand = {{goods, false}};
    // Taken before the reload, so the payment is checked against the price from when she picked
    // the goods up.
    const int price = goods->GetIngamePrice(false);
    Reload();

    CustomerRenderer& hazel = WaitForHazel(HeroWaitToTalk);
    EXPECT_TRUE(std::ranges::any_of(hazel.Object().GetAllInChildren<SpeechBubble>(), &SpeechBubble::IsShown));
    player.Wait(1).Click(hazel);
    ReadDialogue();
    // Read between the talk and the payment, so the difference is the price of the goods alone.
    const int moneyBefore = Shop().Money();
    WaitForHazel(Buying).Click({});
    player.WaitUntil([] { return !Hazel().IsSpawned(); }, 60);
    EXPECT_EQ(Shop().Money(), moneyBefore + price);
}

TEST_F(Storytelling, AWishWithoutTagsIsDeliveredAndAStoryWithoutAMainCharacterRests) {
    StartStoryShop();
    Item& teapot = *Talk("Attic").box->itemsInBox.at(0);
    // Without tags the item can't be matched by them, so the request below asks for the item
    // itself and the delivery has to find it that way.
    teapot.tags.clear();
    Talk("Wish").buyInfo = {.buyType = BuyType::Item, .item = &teapot};
    SkipTo("Wish");
    PassDays(5);
    EXPECT_TRUE(Stories().requests.at(0)->AreItemsInTheShop());

    // Without a main character neither a visit nor a story box may come, even with the teapot on
    // display and the box's conditions set up.
    Story().mainCharacter = nullptr;
    Display({"teapot"});
    Shop().OpenShop();
    EXPECT_FALSE(Hazel().IsSpawned());
    OfferHazelsBox();
    EXPECT_EQ(StoryBoxesOnOffer(), 0);
    player.Click("WallPinboard/Board").Click("MainPage/Photos");
}

// Each kind of entry mixes names that exist with ones that don't, or with null. Loading must drop
// the bad entries one by one and keep the rest, such as the finished talk and the unlocked party.
TEST_F(Storytelling, UnknownNamesInASaveAreDropped) {
    Launch();
    auto save = BrinSaveGame::New("Old", "Sam");
    const Json file = Json::Parse(R"({
        "metaData": {"day": 4},
        "stories": [{"Gone": {"step": "A"}}, {"TeaPartyTalk": null},
                    {"HazelsTable": {"step": "Hello", "day": 2, "done": ["Gone_A", "HazelsTable_Hello"]}}],
        "requests": [{"conversation": "Gone_B"}, null, {"conversation": "HazelsTable_Hello"}],
        "activeCustomers": [{"hero": "Nobody", "story": "Gone_A", "state": 12, "cell": [13, 21]}],
        "boxes": [{"story": "Gone", "items": ["teapot"]}],
        "events": {"calendar": [{"4": "Gone"}], "data": [{"info": "Gone", "unlocked": true},
            {"info": "TeaParty", "unlocked": true, "hash": 2, "serializedDeco": [{"furniture": "gone"}]}]}
    })");
    FromJson(JsonInput(file, Reading::Lenient), *save);
    Play(save).Wait(1);
    EXPECT_EQ(Story().state.done, std::vector{&Talk("Hello")});
    // The third entry names a conversation that does exist, yet no request may come of it.
    EXPECT_TRUE(Stories().requests.empty());
    // The calendar entry falls on day 4, the day of the save, so an unknown event left in place
    // would show up here.
    EXPECT_FALSE(Events().HasEventToday());
    EXPECT_TRUE(TeaParty().IsUnlocked());
    EXPECT_TRUE(TeaParty().instance->serializedDeco.empty());
}

// Kept apart from the checks above: these tests bring a screen into a certain state and take its
// picture, with no expectations of their own.
class ShotsOfStories : public Storytelling {};

TEST_F(ShotsOfStories, DialogueChoiceAndPhoto) {
    StartStoryShop();
    Display({"teapot", "teapot", "cactus"});
    PassDays();
    Shop().OpenShop();
    player.Click(WaitForHazel(Buying)).WaitFor("Dialogue/Window").Click("Dialogue/Next").Wait(0.5f);
    ShootAll("dialogue");
    // Three presses lead to the choice. The device is changed only then, so the picture shows the
    // answers as a gamepad player sees them.
    player.Press("Space").Press("Space").Press("Space").Use(Hands::Gamepad).Wait(0.5f).PointAt("Dialogue/Option2");
    ShootAll("dialogue_choice");
    player.Use(Hands::Mouse).Press("Space").Wait(0.3f);
    ShootAll("dialogue_choice_pointed");
    player.PointAt("Dialogue/Option2").Wait(0.3f);
    ShootAll("dialogue_choice_hovered");
    ReadDialogue();

    player.Use(Hands::Mouse);
    // Played directly, without first meeting the story's requirements, since only the look of the
    // photo matters here.
    Talk("Photo").Play();
    ReadDialogue();
    player.Wait(0.5f);
    ShootAll("dialogue_photo");
}

TEST_F(ShotsOfStories, RequestStoryBoxAndCutScene) {
    StartStoryShop();
    SkipTo("Wish");
    PassDays();
    player.Click("HUD/Phone").Click("Phone/Requests");
    ShootAll("phone_request");
    player.Click("Phone/Close").Wait(0.5f);

    OfferHazelsBox();
    player.Click("HUD/Phone");
    ShootAll("phone_story_box");
    player.Click("Phone/Buy").WaitFor("Dialogue/Window").Press("Space").Press("Space").Wait(0.5f);
    ShootAll("dialogue_cut_scene");
}

} // namespace
} // namespace gleanwick
