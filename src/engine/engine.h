#pragma once

#include "engine/base/math.h"
#include "engine/base/time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gleanwick {

struct EngineOptions {
    std::string title;
    /// No window and no sound device. Devices report only what is posted to them.
    bool headless = false;
    /// In pixels; the display's size when absent.
    std::optional<Vec2i> windowSize;
    /// Taken from the system when absent.
    std::optional<std::uint64_t> seed;
    /// When given, the wall clock starts here and moves with the frames only.
    std::optional<WallClock::TimePoint> simulatedStart;
};

/// One run of the application, from the first frame to the teardown of everything that the run made.
class Engine {
public:
    /// Throws, with one line for the player, when there is no display or no GL.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Steps and draws in real time until Quit is called or the window is closed.
    void Run();

    /// One frame without its drawing.
    void Step(float deltaTime);

    static void Quit();
    static bool IsQuitting();

private:
    bool headless;
};

} // namespace gleanwick
