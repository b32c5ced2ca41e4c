#pragma once

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace gleanwick {

/// A bare engine with an empty scene: no window, a fixed seed and a fixed step.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 64;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(FrameTime);
        }
    }

    static SceneObject& Root() { return Scenes::ActiveRoot(); }

    Engine engine{
        {.headless = true, .windowSize = Vec2i{1920, 1080}, .seed = 1, .simulatedStart = WallClock::TimePoint{}}};
};

} // namespace gleanwick
