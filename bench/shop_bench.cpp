/*
 * Builds a shop of a given size, runs it until it is busy, and times frames, furniture moves,
 * saves, loads and whole pictures in it. Construction does the filling and the warm-up, so a
 * measurement starts from a crowded shop. Before most frames customers are served, goods restocked
 * and the pointer moved, outside the timed part, which keeps the load even. Checks throw when the
 * shop is not in the state that a figure is meant for. The windowed measurements hand over to a
 * loop that runs in real time, the others step the game themselves.
 */
#include "shop_bench.h"

#include "core/lifecycle/scene_load_manager.h"
#include "core/lifecycle/scene_names.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/time.h"
#include "engine/devices/devices.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "first_frame.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "idle_bench.h"
#include "support/shop_stage.h"

#include <ctime>
#include <numbers>

namespace gleanwick {
namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int SecondOfFrames = 60;

// `what` completes the sentence of the message, so it is worded as the thing that is missing.
void Require(bool condition, std::string_view what) {
    if (!condition) throw std::runtime_error(fmt::format("The measured shop lacks {}", what));
}

void PostToMouse(auto change) {
    Devices::Instance().Post({Devices::MouseId, std::move(change)});
}

} // namespace

ShopBench::ShopBench(ShopSize size, bool inWindow, Vec2i window) : size(size) {
    // These settings and the window size must be in place before the shop is started.
    headless = !inWindow;
    windowSize = window;
    StartShop();
    if (inWindow) RequireWindowOf(window);
    player.frameTime = FrameTime;
    Stage::Enlarge(size.rooms, size.pieces);
    Stage::StockUpTo(size.items);
    // Checked here because a shop that came out smaller would give figures that look better than
    // they should.
    Require(Stage::PieceCount() >= size.pieces, "furniture");
    Require(std::ssize(Stage::Wares()) >= size.items, fmt::format("items: it has {}", Stage::Wares().size()));

    // All of the shop is in view.
    if (size.rooms > 1) Stage::ViewWholeShop();
    Open();
}

void ShopBench::Open() {
    Stage::OpenToCrowd(size.customers);
    ShopManager& shop = *Game().shopManager;
    for (int frame = 0; frame < 40 * SecondOfFrames; ++frame) {
        // Set again before each frame, so that a change of speed by the game itself lasts no
        // longer than one.
        shop.SetGameSpeed(4);
        KeepShop();
        Frame();
    }
}

void ShopBench::KeepShop() {
    // Serves one customer a frame at most, and none when nobody is at the till.
    if (CustomerRenderer* buyer = Stage::CustomerIn(CustomerState::Buying)) buyer->Click({});
    // The same counter times the restocking, at every 60th call, and moves the pointer in
    // `Wander`, which stands still unless this runs between its calls.
    if (++tick % SecondOfFrames == 0) Stage::StockUpTo(size.items);
}

void ShopBench::Wander() {
    const float time = static_cast<float>(tick) * FrameTime;
    // The two rates differ, so the pointer does not just run along one line. It stays between 20%
    // and 80% of each side: 384 to 1536 on a width of 1920.
    const Vec2 sway{std::sin(time * 0.7f), std::sin(time * 1.1f)};
    PostToMouse(PointerMove{Screen::Size().ToVec2() * (Vec2{0.5f, 0.5f} + sway * 0.3f)});
}

void ShopBench::Frame() {
    player.Step();
    Graphics::BuildFrame();
}

Samples ShopBench::TimeFrames() {
    constexpr int Frames = 60 * SecondOfFrames;
    Samples frames;
    int customers = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        KeepShop();
        Wander();
        // Time of this thread alone, so waiting for the processor does not count.
        frames.TimeCpu([this] { Frame(); });
        customers += Stage::CustomersOnFloor();
        Require(ShopManager::GameSpeed() == 4, "its speed");
    }
    // A place is empty for a moment between two customers.
    Require(customers > (size.customers - 1) * Frames, fmt::format("customers: it had {}", customers / Frames));
    return frames;
}

Samples ShopBench::TimeFurnitureMoves() {
    constexpr int Moves = 10;
    // A copy, so the sorting leaves the game's own list as it is.
    std::vector<Handle<Furniture>> pieces = Game().furnitureManager->instancedFurniture;
    // Pieces with the most renderers come first. Equals keep their order, which makes the choice
    // repeatable.
    std::ranges::stable_sort(pieces, std::greater(), [](const auto& piece) { return piece->AllRenderers().size(); });

    Samples frames;
    int moves = 0;
    for (auto piece = pieces.begin(); piece != pieces.end() && moves < Moves; ++piece) {
        // A piece without a pixel to point at is passed over and does not count towards the ten.
        if (!Player::TryPixelOf((*piece)->Object())) continue;
        TimeMove(**piece, frames);
        ++moves;
    }
    return frames;
}

void ShopBench::TimeMove(Furniture& piece, Samples& frames) {
    // Posts one change of the mouse and then times each of `count` frames as a sample of its own.
    const auto play = [&](auto change, int count) {
        PostToMouse(change);
        for (int frame = 0; frame < count; ++frame) {
            KeepShop();
            frames.TimeCpu([this] { Frame(); });
        }
    };
    const auto click = [&] {
        // Press and release each get two frames, so the game sees them as separate states.
        play(ControlChange{"leftButton", 1}, 2);
        play(ControlChange{"leftButton", 0}, 2);
    };
    const Vec2 home = Player::PixelOf(piece.Object());
    play(PointerMove{home}, 1);
    // Not by a click, which a passing customer could take.
    frames.TimeCpu([&] {
        piece.Click({});
        Frame();
    });
    Require(piece.isDragging, "a piece that can be lifted");
    for (int step = 1; step <= SecondOfFrames; ++step) {
        // Half a sine wave: 0 at the start, 1 at step 30 and 0 again at step 60. The piece travels
        // to the middle of the screen and back to where it was.
        const float outward = std::sin(static_cast<float>(step) / SecondOfFrames * std::numbers::pi_v<float>);
        play(PointerMove{Lerp(home, Screen::Size().ToVec2() / 2, outward)}, 1);
    }
    click();
    // With somebody in the way it is put back, which is a drop too.
    if (piece.isDragging) {
        frames.TimeCpu([&] {
            piece.CancelPlacement(true, false, false);
            Frame();
        });
    }
    Require(!piece.isDragging, "a place to drop a piece");
    // What a drop sets off is spread over the frames after it.
    play(PointerMove{home}, 3 * SecondOfFrames);
}

Samples ShopBench::TimeDrawnFrames() {
    Samples frames;
    for (int frame = 0; frame < 4 * SecondOfFrames; ++frame) {
        KeepShop();
        Wander();
        // Passing time instead of CPU time, so that drawing done on other threads is included.
        frames.Time([this] {
            player.Step();
            Graphics::DrawAndWait(Graphics::BuildFrame());
        });
    }
    return frames;
}

double ShopBench::PausedCpuPercent() {
    Game().shopManager->SetGameSpeed(0);
    // One step at the new speed before the loop takes over. The check after it asks for more than
    // half of the crowd, 16 of 30.
    player.Step();
    Require(Stage::CustomersOnFloor() > size.customers / 2, "customers at speed 0");
    return RunLoopCpuPercent(*engine);
}

LoopFigures ShopBench::Paused(bool withCustomerWaiting) {
    // Customers come to the till by themselves, and are served there as the shop goes on.
    for (int frame = 0; frame < 60 * SecondOfFrames; ++frame) {
        if ((Stage::CustomerIn(CustomerState::Buying) != nullptr) == withCustomerWaiting) break;
        // Left out when a customer is wanted at the till, because this would serve them.
        if (!withCustomerWaiting) KeepShop();
        Frame();
    }
    // The loop may also end because its 60 seconds of frames ran out, so the state is checked once
    // more.
    Require((Stage::CustomerIn(CustomerState::Buying) != nullptr) == withCustomerWaiting,
            withCustomerWaiting ? "a customer at the till" : "a till without customers");
    Game().shopManager->SetGameSpeed(0);
    player.Step();
    return MeasureLoop(*engine, [] {}, IdleSettling);
}

LoopFigures ShopBench::Busy() {
    return MeasureLoop(
        *engine,
        [this] {
            // Runs before each frame of the loop and outside its frame samples.
            Game().shopManager->SetGameSpeed(4);
            KeepShop();
            Wander();
        },
        std::chrono::seconds(2));
}

ShopBench::KeptFigures ShopBench::TimeKeptPictures() {
    constexpr int Frames = 10 * SecondOfFrames;
    const auto cpuMs = [](clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    // Makes the game's clocks follow the frames. The CPU clocks are read from the system directly.
    Time::KeepMachineClockWithFrames(true);
    const auto frame = [this] {
        Game().shopManager->SetGameSpeed(4);
        KeepShop();
        Wander();
        player.Step();
        Graphics::ShowFrame();
    };
    // Two seconds of frames go by unmeasured, so that first-time work stays out of the figures.
    for (int i = 0; i < 2 * SecondOfFrames; ++i)
        frame();
    const Graphics::Counts before = Graphics::Counted();
    const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double main = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < Frames; ++i)
        frame();
    KeptFigures figures;
    const Graphics::Counts after = Graphics::Counted();
    figures.perPicture = PictureCounts::Between(before, after);
    // Guards the divisions below against a run without pictures. The costs are per picture and not
    // per frame: 1500 ms over 300 pictures are 5 ms, even if 600 frames ran.
    const double pictures = std::max(figures.perPicture.pictures, 1.0);
    figures.processMs = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) / pictures;
    figures.mainMs = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - main) / pictures;
    Time::KeepMachineClockWithFrames(false);
    return figures;
}

int ShopBench::MostDrawCalls() {
    int most = 0;
    for (int frame = 0; frame < SecondOfFrames; ++frame) {
        KeepShop();
        Wander();
        player.Step();
        most = std::max(most, Graphics::DrawAndWait(Graphics::BuildFrame()));
    }
    return most;
}

Samples ShopBench::TimeSaves() {
    Samples saves;
    for (int save = 0; save < 15; ++save) {
        saves.Time([] { Require(Game().saveManager->Save(), "a folder to save in"); });
        // Lets the shop run on for a second between saves, outside the sample.
        player.Step(SecondOfFrames);
    }
    return saves;
}

Samples ShopBench::TimeLoads() {
    // Fills up what customers took, so that the file saved next, which each load reads, holds the
    // full number of items.
    Stage::StockUpTo(size.items);
    Require(Game().saveManager->Save(), "a folder to save in");
    Samples loads;
    for (int load = 0; load < 5; ++load) {
        Launch();
        // Draws the menu once before the clock starts, which keeps its first picture out of the
        // sample.
        Graphics::DrawAndWait(Graphics::BuildFrame());
        // Has to follow each launch, as it is set on the game just started.
        Game().sceneLoadManager->fadeTime = 0;
        loads.Time([this] {
            Game().LoadScene(SceneNames::Game);
            // Without fades, the first frame that is not busy behind the loading screen shows the shop.
            const auto shopShows = [] { return GameManager::GameIsRunning && !Screen::IsBusy(); };
            // The frames before it as the game's own loop shows them, at the display's pace.
            for (player.Step(); !shopShows(); player.Step()) {
                Graphics::Present();
            }
            Graphics::DrawAndWait(Graphics::BuildFrame());
        });
        // Allows one item fewer per customer: at least 1970 of 2000 with 30 customers.
        Require(std::ssize(Stage::Wares()) >= size.items - size.customers, "items after loading");
    }
    return loads;
}

} // namespace gleanwick
