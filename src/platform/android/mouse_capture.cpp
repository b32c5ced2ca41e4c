/*
 * Copies the plug-in's pointer state into one reading per frame, which the static getters serve.
 * Awake creates the plug-in; Update polls it until its set-up has ended, then either drops it or
 * starts reading.
 */
#include "platform/android/mouse_capture.h"

#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void MouseCapture::Awake() {
    if (captureInstance) return Object().Destroy();
    captureInstance = this;
    if (!*PointerCapturePlugin::Create) return;
    Contain([this] {
        std::unique_ptr<PointerCapturePlugin> made = (*PointerCapturePlugin::Create)();
        made->Init();
        // Kept only after Init has returned, so a throw there leaves no half-made plug-in behind.
        plugin = std::move(made);
    });
}

void MouseCapture::Update() {
    if (!plugin || !plugin->InitCheck()) return;
    isInitialized = true;
    if (!plugin->InitSuccessCheck()) return plugin.reset();

    // The y axis is flipped: with a screen height of 1080, a plug-in y of 80 becomes 1000, and the
    // vertical delta changes sign.
    reading = {
        .position = {plugin->GetMousePosX(), static_cast<float>(Screen::Height()) - plugin->GetMousePosY()},
        .delta = {plugin->GetMouseDeltaX(), -plugin->GetMouseDeltaY()},
        .scroll = plugin->GetMouseScroll(),
        .buttons = {plugin->GetMouseButtonLeft(), plugin->GetMouseButtonRight(), plugin->GetMouseButtonMiddle()}};
    plugin->FinishFrame();
}

bool MouseCapture::IsMouseCaptureEnabled() {
    return captureInstance && captureInstance->plugin && captureInstance->isInitialized;
}

MouseCapture::Reading MouseCapture::Current() {
    return IsMouseCaptureEnabled() ? captureInstance->reading : Reading{};
}

} // namespace gleanwick
