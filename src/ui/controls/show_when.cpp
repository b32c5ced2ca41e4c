/*
 * Switches objects on or off by input type or playtest run.
 */
#include "ui/controls/show_when.h"

#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

void ShowForInputType::Awake() {
    BrinInput::AddInputTypeChangeListener(this, &ShowForInputType::Refresh);
    // Sets the starting state without waiting for a change. An empty device list keeps the object
    // inactive.
    Refresh(BrinInput::GetInputType());
}

void ShowForInputType::Refresh(InputType type) const {
    Object().SetActive(std::ranges::count(showForDevices, type) > 0);
}

void ShowWithPlaytest::Awake() {
    Object().SetActive(PlatformIntegration::IsPlaytestRun());
}

} // namespace gleanwick
