/*
 * Measures the game while little changes on the screen, at the main menu and in a furnished shop
 * that was not opened. The window settings are made before the launch, which is when they are
 * needed, and the window is checked before anything is measured in it. The figures come from the
 * loop of the window benchmark, from timed redraws, or from the engine's own loop with a second
 * thread watching.
 */
#include "idle_bench.h"

#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "first_frame.h"
#include "support/shop_stage.h"

#include <SDL.h>

#include <thread>

namespace gleanwick {

double RunLoopCpuPercent(Engine& engine) {
    double percent = 0;
    std::thread watch([&percent] {
        std::this_thread::sleep_for(IdleSettling);
        // Written before the quit event is pushed and read after the join, so the two threads do
        // not meet over it.
        percent = CpuPercent(getpid(), IdleSpan);
        // As the window's close button would, which also wakes a loop that rests.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    // A frame that fails must reach the report of the failure, not end the program on a thread still running.
    try {
        engine.Run();
    } catch (...) {
        // Destroying a thread that is still joinable would terminate the program. The join may
        // take the full 8 seconds of settling and measuring.
        watch.join();
        throw;
    }
    watch.join();
    return percent;
}

void RequireWindowOf(Vec2i size) {
    const auto& window = Display::Instance().window;
    if (!window || window->PixelSize() != size || Screen::Size() != size) {
        throw std::runtime_error(fmt::format("The window is not of {}x{} or not laid out for it", size.x, size.y));
    }
}

LoopFigures IdleBench::Menu(Vec2i window) {
    headless = false;
    windowSize = window;
    Launch().WaitFor("MainMenu/Quit");
    RequireWindowOf(window);
    return MeasureLoop(*engine, [] {}, IdleSettling);
}

LoopFigures IdleBench::ShopBeforeOpening(Vec2i window) {
    headless = false;
    windowSize = window;
    StartShop();
    RequireWindowOf(window);
    Stage::Enlarge(1, 15);
    Stage::StockUpTo(150);
    player.Wait(1);
    return MeasureLoop(*engine, [] {}, IdleSettling);
}

Samples IdleBench::TimeMenuFrames() {
    Launch();
    player.Wait(3);
    Samples frames;
    for (int frame = 0; frame < 60; ++frame) {
        player.Step();
        const DrawList& list = Graphics::BuildFrame();
        // Stepping and building stay outside the sample, which holds the drawing alone.
        frames.Time([&list] { Graphics::DrawAndWait(list); });
    }
    return frames;
}

double IdleBench::ShopBeforeOpeningCpuPercent() {
    headless = false;
    StartShop();
    Stage::Enlarge(1, 15);
    Stage::StockUpTo(150);
    player.Wait(1);
    return RunLoopCpuPercent(*engine);
}

} // namespace gleanwick
