/*
 * Holds the actions read from the data file and updates them from the devices. Bindings name their
 * processors, which `InputAction::Update` looks up here through `Process`.
 */
#include "engine/devices/input_actions.h"

#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"

namespace gleanwick {

InputActions& InputActions::Instance() {
    static RunLocal<InputActions> instance;
    return *instance;
}

InputActions::InputActions() {
    AssetFiles::Read("data/input/actions.json", actions);
}

InputAction* InputActions::Find(std::string_view name) {
    const auto found = std::ranges::find(actions, name, &InputAction::name);
    return found == actions.end() ? nullptr : &*found;
}

InputAction& InputActions::Get(std::string_view name) {
    if (InputAction* action = Find(name)) return *action;
    throw std::invalid_argument(fmt::format("There is no input action named {}", name));
}

void InputActions::SetMapEnabled(std::string_view map, bool enabled) {
    for (InputAction& action : actions) {
        // The map is what stands before the first slash; a name without one counts as its own map.
        if (action.name.substr(0, action.name.find('/')) == map) action.SetEnabled(enabled);
    }
}

void InputActions::RegisterProcessor(std::string name, std::function<Vec2(Vec2)> processor) {
    processors[std::move(name)] = std::move(processor);
}

Vec2 InputActions::Process(const std::string& processor, Vec2 value) const {
    const auto found = processors.find(processor);
    // An empty or unregistered name leaves the value unchanged.
    return found == processors.end() ? value : found->second(value);
}

void InputActions::Update() {
    // All actions are updated before the first event, so a listener that asks another action sees
    // this frame's state. Pressed is tested again for each event, so an action that a listener
    // switches off raises no more.
    for (InputAction& action : actions) {
        action.Update();
    }
    for (const auto phase : {&InputAction::onStarted, &InputAction::onPerformed}) {
        for (InputAction& action : actions) {
            if (action.WasPressedThisFrame()) (action.*phase).Raise();
        }
    }
}

} // namespace gleanwick
