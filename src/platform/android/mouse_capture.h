#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "platform/android/pointer_capture_plugin.h"

#include <array>

namespace gleanwick {

/// Reads the captured pointer once a frame. Without a capture every answer is zero or false.
class MouseCapture : public Component {
public:
    enum class Button { Left = 0, Right = 1, Middle = 2 };

    static bool IsMouseCaptureEnabled();
    /// In pixels from the bottom left.
    static Vec2 GetMousePosition() { return Current().position; }
    static Vec2 GetMouseDelta() { return Current().delta; }
    static Vec2 GetMouseScroll() { return {0, Current().scroll}; }
    static bool GetMouseButton(Button button) { return Current().buttons.at(static_cast<std::size_t>(button)); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Reading {
        Vec2 position;
        Vec2 delta;
        float scroll = 0;
        std::array<bool, 3> buttons{};
    };

    static Reading Current();

    static inline Handle<MouseCapture> captureInstance;
    /// Given up for good when it fails.
    std::unique_ptr<PointerCapturePlugin> plugin;
    Reading reading;
    bool isInitialized = false;
};

} // namespace gleanwick
