#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/system_window.h"

#include <chrono>
#include <memory>

namespace gleanwick {

/// The state behind `Screen` and `Graphics`, for one run.
struct Display {
    static Display& Instance();

    void Resize(Vec2i newSize);

    std::unique_ptr<SystemWindow> window;
    std::unique_ptr<SystemWindow> offscreen; // only when pictures are wanted and there is no window
    Vec2i size{1920, 1080};
    bool isSizeChosenByUser = false;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    int targetFrameRate = 0;
    bool vSync = true;
    bool isBusy = false;
    float saturation = 1;
    Event<> onResized;
    DrawList frame;
    bool hasShownPicture = false;
    std::chrono::steady_clock::time_point nextFrame;
};

} // namespace gleanwick
