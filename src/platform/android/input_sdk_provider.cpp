/*
 * Builds the fixed description of the game's controls and registers it with the service. Register
 * is the way in: it sets the listener, then the provider, and fills the context with the groups of
 * the map that the provider returns.
 */
#include "platform/android/input_sdk_provider.h"

namespace gleanwick {
namespace {

using enum InputSDKProvider::InputEvents;
using InputGroups = InputSDKProvider::InputGroups;

enum KeyCode {
    Key1 = 8,
    Key2 = 9,
    KeyA = 29,
    KeyD = 32,
    KeyE = 33,
    KeyQ = 45,
    KeyS = 47,
    KeyW = 51,
    Space = 62,
    Escape = 111
};
constexpr int LeftClick = 10;

// The id is the enum value's position, so ZOOM_IN becomes version "1.0.0" with id 4. Reordering an
// enum changes the ids that are registered.
template <class Id>
InputIdentifier Identify(Id id) {
    return {InputSDKProvider::INPUT_MAP_VERSION, static_cast<int>(id)};
}

MappedAction Key(std::string label, KeyCode key, InputSDKProvider::InputEvents event) {
    return {std::move(label), {.keyCodes = {key}}, Identify(event)};
}

InputMap BuildMap() {
    const InputGroup cameraInputGroup{"Camera",
                                      {Key("Camera Up", KeyW, UP), Key("Camera Downs", KeyS, DOWN),
                                       Key("Camera Left", KeyA, LEFT), Key("Camera Right", KeyD, RIGHT),
                                       Key("Camera Zoom In", KeyE, ZOOM_IN), Key("Camera Zoom Out", KeyQ, ZOOM_OUT)},
                                      Identify(InputGroups::CAMERA_CONTROL)};
    const InputGroup gameplayInputGroup{"Gameplay",
                                        {Key("Game speed 0", Space, GAME_SPEED_0),
                                         Key("Game speed 1", Key1, GAME_SPEED_1),
                                         Key("Game speed 2", Key2, GAME_SPEED_2)},
                                        Identify(InputGroups::GAME)};
    const InputGroup mouseInputGroup{
        "Mouse", {{"Interact", {.mouseControls = {LeftClick}}, Identify(SELECT)}}, Identify(InputGroups::MOUSEINPUTS)};
    return {.groups = {cameraInputGroup, gameplayInputGroup, mouseInputGroup},
            .identifier = Identify(InputSDKProvider::InputMaps::INPUT_MAP),
            .reservedControls = {{.keyCodes = {Escape}}}};
}

} // namespace

const InputMap& InputSDKProvider::OnProvideInputMap() const {
    // Built at the first call and then kept, because callers get a reference and Map() passes on
    // its address.
    static const InputMap inputMap = BuildMap();
    return inputMap;
}

void InputSDKProvider::Register() {
    InputMappingService& client = InputMappingService::Client();
    // Setting the provider notifies the listener at once, so a listener added afterwards would
    // miss that call.
    client.RegisterRemappingListener(std::make_unique<InputSDKRemappingListener>());
    client.SetInputMappingProvider(std::make_unique<InputSDKProvider>());
    // Map() is null without a provider, so this has to follow the line above. The context gets its
    // own copy of the groups.
    client.SetInputContext({"Game", Identify(0), client.Map()->groups});
}

} // namespace gleanwick
