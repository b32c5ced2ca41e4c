#include "input/touch/device_layout.h"

#include "engine/render/screen.h"
#include "platform/android/mobile_platform_manager.h"

namespace gleanwick {

bool IsHandheld() {
    return !MobilePlatformManager::HasSystemFeature();
}

DeviceLayout HandheldLayoutFor(Vec2i screenSize) {
    // A phone is at least 2.15 times as wide as it is tall.
    return screenSize.x * 100 < screenSize.y * 215 ? DeviceLayout::Tablet : DeviceLayout::Phone;
}

DeviceLayout CurrentLayout() {
    return IsHandheld() ? HandheldLayoutFor(Screen::Size()) : DeviceLayout::PC;
}

float ZoomOf(DeviceLayout layout) {
    return layout == DeviceLayout::Phone ? 1.45f : layout == DeviceLayout::Tablet ? 1.2f : 1;
}

} // namespace gleanwick
