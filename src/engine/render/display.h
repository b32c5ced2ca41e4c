#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/frame_pacing.h"
#include "engine/render/graphics.h"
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
    /// The window lost its picture, or some of it, and has to be shown the kept one again.
    bool isExposed = false;
    FramePacing pacing;
    /// As the system's window events told.
    bool isWithoutFocus = false;
    bool isHidden = false;
    /// In `Time::SinceStart`, since the window lost the focus or was hidden, or since the last input after that; empty
    /// while it has the focus and shows.
    std::optional<double> unattendedSince;
    Graphics::Counts counts;
};

} // namespace gleanwick
