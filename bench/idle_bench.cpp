#include "idle_bench.h"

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
        percent = CpuPercent(getpid(), IdleSpan);
        // As the window's close button would, which also wakes a loop that rests.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    // A frame that fails must reach the report of the failure, not end the program on a thread still running.
    try {
        engine.Run();
    } catch (...) {
        watch.join();
        throw;
    }
    watch.join();
    return percent;
}

Samples IdleBench::TimeMenuFrames() {
    Launch();
    player.Wait(3);
    Samples frames;
    for (int frame = 0; frame < 60; ++frame) {
        player.Step();
        const DrawList& list = Graphics::BuildFrame();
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
