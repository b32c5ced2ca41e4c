/*
 * Opens the devices that a run needs, drives its frames and takes everything down again. Run
 * measures real time and hands it to Step, which moves the clock first, then takes input, then
 * lets the game update, so that updates see this frame's time and input. Quit only raises a flag,
 * which Run checks between frames, so a frame in progress is finished before the loop ends.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/canvas/canvas_events.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"
#include "engine/devices/system_input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/scene/ticker.h"

#include <chrono>
#include <random>

namespace gleanwick {
namespace {

/// A hitch or a suspended machine must not make the game leap ahead.
constexpr float LongestFrame = 1.0f / 3;

RunLocal<bool> isQuitting;

void OpenScreen(const EngineOptions& options) {
    if (!options.headless) {
        // An absent size becomes zero by zero here, which stands for the display's size.
        Graphics::OpenWindow(options.title, options.windowSize.value_or(Vec2i{}));
    } else if (options.windowSize) {
        Screen::SetResolution(options.windowSize->x, options.windowSize->y, Screen::Mode());
    }
}

} // namespace

Engine::Engine(const EngineOptions& options) : headless(options.headless) {
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.simulatedStart) WallClock::Simulate(*options.simulatedStart);
    OpenScreen(options);
    if (!headless) Audio::Open(AudioOutputKind::Device);
    if (!headless) SystemInput::Open();
}

Engine::~Engine() {
    // Raised ahead of the teardown, so hooks that ask IsQuitting hear true even when nothing had
    // called Quit before.
    Quit();
    // The scenes go first, while everything that their last hooks use is still there.
    SceneTree::Instance().KeepRoots(0);
    SceneTree::Instance().FreeDestroyed();
    EndRun();
}

void Engine::Run() {
    // The machine's own clock, which moves on even when the game's wall clock is simulated and follows the frames.
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart = Clock::now();
    while (!isQuitting) {
        const Clock::time_point now = Clock::now();
        // A hitch of two seconds counts as a third of a second. The rest is dropped, not caught up
        // later, since frameStart moves to now regardless.
        const float deltaTime = std::min(std::chrono::duration<float>(now - frameStart).count(), LongestFrame);
        frameStart = now;
        Step(deltaTime);
        if (!headless) Graphics::Present();
    }
}

void Engine::Step(float deltaTime) {
    Time::Advance(deltaTime);
    Scenes::AdvanceLoads();

    if (!SystemInput::Pump()) Quit();
    // Taken after Pump, so the comparison below sees only what Update itself counts.
    const std::uint64_t eventsBefore = Devices::Instance().EventCount();
    Devices::Instance().Update();
    if (Devices::Instance().EventCount() != eventsBefore) Graphics::AnswerInput();
    InputActions::Instance().Update();
    Contain(CanvasEvents::Process);

    Ticker::Instance().Update();
    Ticker::Instance().ResumeRoutines();
    Ticker::Instance().LateUpdate();
    Audio::Update(deltaTime);
    SceneTree::Instance().FreeDestroyed();
}

void Engine::Quit() {
    isQuitting = true;
}

bool Engine::IsQuitting() {
    return isQuitting;
}

} // namespace gleanwick
