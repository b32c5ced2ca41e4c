#pragma once

#include "engine/base/run_local.h"

#include <functional>
#include <memory>

namespace gleanwick {

/// The PC environment's captured pointer, in pixels from the top left. Any call may throw.
class PointerCapturePlugin {
public:
    /// Makes the device's plug-in. A desktop has none, and its mouse arrives like any other.
    static inline RunLocal<std::function<std::unique_ptr<PointerCapturePlugin>()>> Create;

    virtual ~PointerCapturePlugin() = default;

    virtual void Init() = 0;
    /// Whether the set-up has ended, and then whether it went well.
    virtual bool InitCheck() = 0;
    virtual bool InitSuccessCheck() = 0;

    virtual float GetMousePosX() = 0;
    virtual float GetMousePosY() = 0;
    virtual float GetMouseDeltaX() = 0;
    virtual float GetMouseDeltaY() = 0;
    virtual float GetMouseScroll() = 0;
    virtual bool GetMouseButtonLeft() = 0;
    virtual bool GetMouseButtonRight() = 0;
    virtual bool GetMouseButtonMiddle() = 0;
    /// Ends a frame's reading.
    virtual void FinishFrame() = 0;
};

} // namespace gleanwick
