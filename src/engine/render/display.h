#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/system_window.h"

#include <chrono>
#include <memory>
#include <optional>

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
    /// The window lost its picture, or some of it, and has to be shown the kept one again.
    bool isExposed = false;
    /// The frame to come answers input.
    bool isAnswering = false;
    std::chrono::steady_clock::time_point nextFrame;
    std::chrono::steady_clock::time_point lastPicture;
    /// Since when some small change has waited for a picture.
    std::optional<std::chrono::steady_clock::time_point> waitingSince;
};

} // namespace gleanwick
