/*
 * Drives a long run of random play whose device, window and opening follow from the seed.
 * PlayAtRandom sets the run up, then plays stretch after stretch until the monkey has made its
 * moves or a check has failed. Between stretches a dice roll may demand a way out or the end of
 * the day, save the game or restart the application. Failures travel through HasFailure, which the
 * play loops test, so that one failed check winds up the whole run.
 */
#include "support/random_play.h"

#include "core/lifecycle/game_data_container.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/io/files.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture.h"
#include "items/placement/item_renderer.h"
#include "support/shop_stage.h"

namespace gleanwick {
namespace {

enum class Opening { Tutorial, NewShop, RichShop };
// Must equal the number of values in Opening, because Begin casts seed % Openings to it: seed 8
// gives 2, the RichShop.
constexpr int Openings = 3;

// Asked for the device and again for the tutorial's hands, so that the two agree. Seed 21 plays
// the tutorial with a finger, as both 21 % 7 and 21 % 3 are 0.
bool IsOnPhone(std::uint64_t seed) {
    return seed % 7 == 0;
}

const std::vector<GameState>& States() {
    return Game().stateManager->gameState.States();
}

/// On the shop floor or in the main menu, with nothing in the way.
bool IsAtEase() {
    // In a running game one state alone is not enough: the hit test at the middle of the screen
    // must find nothing either.
    if (GameManager::GameIsRunning) return States().size() == 1 && !CanvasEvents::HitTest(Screen::Size().ToVec2() / 2);
    SceneObject* entry = Player::TryFind("MainMenu/NewGame");
    return States().back() == GameState::Menu && entry && Player::TryPixelOf(*entry);
}

/// The monkey switches the chat on, which must find nobody.
void StayOffline(const std::string& dataFolder) {
    Files::Write(dataFolder + "/services.json", R"({"twitch": {"chatHost": "127.0.0.1", "chatPort": 1}})");
    AllowLoggedError("[TwitchChat] Failed to connect");
}

std::string Whereabouts() {
    std::string text = "States:";
    for (const GameState state : States()) {
        text += fmt::format(" {}", EnumName(state));
    }
    const std::vector<std::string> lines = LoggedLines("");
    // The min keeps the count within the span, as last() must not be asked for more lines than
    // there are.
    const std::span last = std::span(lines).last(std::min<std::size_t>(lines.size(), 30));
    return fmt::format("{}\nThe end of the log:\n  {}", text, fmt::join(last, "\n  "));
}

} // namespace

void RandomPlay::PlayAtRandom(std::uint64_t runSeed, int moves) {
    seed = runSeed;
    // The complement gives these choices another seed than the one the monkey gets.
    whim = RandomGenerator(~runSeed);
    windowSize = runSeed % 2 == 0 ? Vec2i{1920, 1080} : Vec2i{1280, 720};
    if (IsOnPhone(runSeed)) UsePhone();
    StayOffline(dataFolder.Path());
    Begin();

    Monkey monkey(player, runSeed);
    while (monkey.MovesMade() < moves && !HasFailure()) {
        PlayOneStretch(monkey);
    }
    if (!HasFailure()) return;
    ADD_FAILURE() << "Seed " << runSeed << " failed by move " << monkey.MovesMade() << ". " << Whereabouts();
    player.Screenshot(fmt::format("soak_{}", runSeed));
}

void RandomPlay::Begin() {
    const auto opening = static_cast<Opening>(seed % Openings);
    if (opening == Opening::Tutorial) {
        EnterTutorial();
    } else {
        StartShop();
    }
    // Goods and furniture are put down directly here, so this comes before WatchGoods adds the
    // ledger.
    if (opening == Opening::RichShop) Enrich();
    WatchGoods();
}

void RandomPlay::EnterTutorial() {
    StartTutorial(IsOnPhone(seed) ? Hands::Finger : Hands::Mouse);
    const auto allSteps = static_cast<int>(Game().gameDataContainer->tutorialSteps.size());
    // The loop also stops once the tutorial is no longer active, and a draw of 0 hands over at the
    // very first step.
    for (int steps = whim.Range(0, allSteps - 1); steps > 0 && Tutorial().tutorialActive; --steps) {
        PlayStep();
    }
    Log::Info("[Monkey] Takes over at the step {}", Step());
}

void RandomPlay::Enrich() {
    const int rooms = whim.Range(1, 5);
    // Pieces must stand before they can be stocked. Three rooms ask for 24 pieces and 150 items.
    Stage::Enlarge(rooms, 8 * rooms);
    Stage::StockUpTo(50 * rooms);
    Game().shopManager->AddMoney(100'000);
    Game().shopManager->AddCommunityPoints(100'000);
    Game().saveManager->Save();
}

void RandomPlay::Reopen() {
    Log::Info("[Monkey] Restarts the application");
    Launch();
    WatchGoods();
}

void RandomPlay::WatchGoods() {
    // Added again after each restart, with the same savedCounts, which belong to the test and so
    // outlast a single run of the application.
    Scenes::Persistent().AddChild("GoodsLedger").Add<GoodsLedger>(savedCounts);
}

void RandomPlay::PlayOneStretch(Monkey& monkey) {
    player.frameTime = std::array{1.0f / 60, 1.0f / 30, 1.0f / 8, 1.0f / 4}[static_cast<std::size_t>(whim.Range(0, 4))];
    const bool isDiligent = whim.Value() < 0.3f;
    for (int move = whim.Range(20, 200); move > 0 && MayGoOn(); --move) {
        // A diligent stretch works on seven of eight moves and makes a random one whenever the
        // countdown is a multiple of 8.
        isDiligent&& move % 8 != 0 ? monkey.Work() : monkey.Move();
        ExpectHandsMatchState();
    }
    if (!MayGoOn()) return;

    // One roll decides everything, so the ranges overlap on purpose: 0.03 finds the way out, saves
    // if the game is in its Game state, then restarts; 0.55 finds the way out and then ends the
    // day; 0.99 restarts from wherever the monkey is.
    const float roll = whim.Value();
    if (roll < 0.6f) ExpectWayOut(monkey);
    if (roll > 0.5f && roll < 0.6f) ExpectDayToEnd(monkey);
    // Wherever the autosave could come.
    if (roll < 0.15f && GameManager::GameIsRunning && States().back() == GameState::Game) Game().saveManager->Save();
    if ((roll < 0.05f || roll > 0.98f) && !HasFailure()) Reopen();
}

void RandomPlay::ExpectWayOut(Monkey& monkey) {
    constexpr int Patience = 600;
    monkey.LetGo();
    player.frameTime = 1.0f / 8;
    for (int tries = 0; MayGoOn() && !IsAtEase(); ++tries) {
        // ASSERT_LT leaves only this function. The caller goes on, and its later steps stop
        // because they ask for failures themselves.
        ASSERT_LT(tries, Patience) << "There is no way out";
        monkey.MoveTowardsExit();
    }
}

void RandomPlay::ExpectDayToEnd(Monkey& monkey) {
    constexpr int Patience = 1500;
    player.frameTime = 1.0f / 4;
    const auto isTrading = [] { return GameManager::GameIsRunning && !Game().shopManager->ShopIsNotOpenYet(); };
    for (int tries = 1; MayGoOn() && isTrading(); ++tries) {
        ASSERT_LT(tries, Patience) << "The day does not end";
        // A button that it still holds would swallow every click.
        if (tries > Patience / 2 && tries % 50 == 0) monkey.LetGo();
        // The occasional random move varies the work. Past half of the patience the monkey also
        // lets go every 50 tries, first at try 800.
        tries % 20 == 0 ? monkey.Move() : monkey.Work();
    }
}

void RandomPlay::ExpectHandsMatchState() const {
    if (!GameManager::GameIsRunning) return;
    const auto& states = Game().stateManager->gameState;
    // Compared in both directions: a state without a dragged item fails just as a dragged item
    // without its state does.
    EXPECT_EQ(states.ContainsState(GameState::ItemPlacement), ItemRenderer::GetDraggedItem() != nullptr);
    EXPECT_EQ(states.ContainsState(GameState::FurniturePlacement), *Furniture::draggedFurniture != nullptr);
}

/// Starts the application again when the monkey has quit it.
bool RandomPlay::MayGoOn() {
    // After a failure nothing is restarted, so that the report and the screenshot still show the
    // run that failed.
    if (Engine::IsQuitting() && !HasFailure()) Reopen();
    return !HasFailure();
}

} // namespace gleanwick
