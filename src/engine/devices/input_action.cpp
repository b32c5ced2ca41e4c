/*
 * Turns the state of the devices into the value and the pressed state of an action. `Update` goes
 * through the bindings and the devices of their kind, lets the strongest input win, and compares
 * the result with the previous update to tell a new press from a held control. Bindings come from
 * data through `Describe`. A player's own choices lie over them as `overridePath`, which can be
 * saved and loaded as JSON, and `EffectivePath` picks between the two.
 */
#include "engine/devices/input_action.h"

#include "engine/base/enum_names.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"
#include "engine/io/members.h"

namespace gleanwick {
namespace {

/// A stick at rest is never quite in the middle.
constexpr float StickRest = 0.125f;

Vec2 Read(const Device& device, const std::string& control) {
    if (control == "position") return device.position;
    if (control == "scroll") return device.scroll;
    if (!control.ends_with("Stick")) return {device.Value(control), 0};
    const Vec2 tilt = device.Stick(control);
    // A tilt of (0.1, 0.05) is about 0.11 long and counts as rest. A path to a single axis, such
    // as "leftStick/x", does not get here and is read as it is.
    return tilt.Length() < StickRest ? Vec2{} : tilt;
}

Vec2 ReadComposite(const Device& device, const std::vector<ControlPath>& parts) {
    const auto part = [&](std::size_t index) { return device.Value(parts[index].control); };
    // The parts are in the order up, down, left, right, so opposite buttons cancel out, and up
    // with right gives about (0.71, 0.71).
    return Vec2{part(3) - part(2), part(0) - part(1)}.Normalized();
}

} // namespace

std::optional<ControlPath> ControlPath::Parse(std::string_view text) {
    // In "<Gamepad>/dpad/up" the mark is found at 8, so the kind is the 7 characters from 1 and
    // the control starts at 10. The control's name is not checked; an unknown one reads as 0.
    const std::size_t end = text.find(">/");
    if (!text.starts_with('<') || end == std::string_view::npos) return std::nullopt;
    const auto kind = ParseEnum<DeviceKind>(text.substr(1, end - 1));
    if (!kind) return std::nullopt;
    return ControlPath{*kind, std::string(text.substr(end + 2))};
}

std::string ControlPath::ToText() const {
    return fmt::format("<{}>/{}", EnumName(device), control);
}

std::string_view InputBinding::Groups() const {
    switch (EffectivePath().device) {
    case DeviceKind::Keyboard:
    case DeviceKind::Mouse: return "Keyboard&Mouse";
    case DeviceKind::Gamepad: return "Gamepad";
    default: return "Touch";
    }
}

std::string InputBinding::DeviceLayout() const {
    const Device* device = Devices::Instance().Current(EffectivePath().device);
    return device ? device->layout : EnumName(EffectivePath().device);
}

void InputBinding::Describe(Members& members) {
    std::string text;
    std::vector<std::string> parts;
    members("path", text);
    members("composite", parts);
    members("scale", scale);
    members("processor", processor);
    members.Check(text.empty() ? parts.size() == 4 : parts.empty(), "composite", "needs four parts and no path");

    const auto parse = [&](const std::string& written) {
        const auto parsed = ControlPath::Parse(written);
        members.Check(parsed.has_value(), "path", "is not of the form <Device>/control");
        return parsed.value_or(ControlPath{});
    };
    std::ranges::transform(parts, std::back_inserter(composite), parse);
    // A composite takes its first part as its path, since `Update` and `Groups` get the device
    // kind from there. All four parts are then read from devices of that kind.
    path = IsComposite() ? composite.front() : parse(text);
}

void InputAction::Describe(Members& members) {
    members("name", name, Required);
    members("bindings", bindings);
}

void InputAction::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Both flags are cleared, so switching an action off does not count as a release.
    if (!enabled) isPressed = wasPressed = false;
}

void InputAction::Update() {
    value = {};
    bool isButtonHeld = false;
    double strongest = 0;
    for (const InputBinding& binding : bindings) {
        const ControlPath& path = binding.EffectivePath();
        const bool isPosition = path.control == "position";
        for (const Device& device : Devices::Instance().All()) {
            if (device.kind != path.device) continue;
            const Vec2 raw =
                binding.IsComposite() ? ReadComposite(device, binding.composite) : Read(device, path.control);
            // Positions compete by last use and other inputs by their length before scaling, so
            // `scale` cannot decide which one wins. On a tie the earlier one stays, and an input
            // of 0 never wins.
            const double strength = isPosition ? static_cast<double>(device.lastUse) : raw.Length();
            if (strength <= strongest) continue;
            strongest = strength;
            isButtonHeld = !isPosition && strength >= PressPoint;
            value = InputActions::Instance().Process(binding.processor, raw * binding.scale);
            source = device.kind;
        }
    }
    wasPressed = isPressed;
    // `isHeld` still tells of the previous update here, so it must be set last. A key held while
    // the action was off has `isHeld` true and `isPressed` false, and cannot press until it is let
    // go.
    isPressed = isEnabled && isButtonHeld && (isPressed || !isHeld);
    isHeld = isButtonHeld;
}

std::string InputAction::SaveBindingOverrides() const {
    Json list;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (!bindings[i].overridePath) continue;
        list.Add(Json::Object{{"index", static_cast<int>(i)}, {"path", bindings[i].overridePath->ToText()}});
    }
    return list.IsNull() ? "" : Json(Json::Object{{"bindings", list}}).ToText();
}

void InputAction::LoadBindingOverrides(std::string_view text) {
    // Clearing first returns the bindings that the text does not mention to their defaults.
    for (InputBinding& binding : bindings) {
        binding.overridePath.reset();
    }
    Json saved;
    try {
        saved = Json::Parse(text);
    } catch (const JsonError& error) {
        Log::Warning("The saved bindings of {} are unreadable: {}", name, error.what());
    }
    for (const Json& entry : saved["bindings"].AsArray()) {
        // A missing index becomes -1, which turns into a huge unsigned number and fails the range
        // check below. A path that cannot be parsed leaves the binding without an override.
        const auto index = static_cast<std::size_t>(entry["index"].AsInteger(-1));
        if (index < bindings.size() && !bindings[index].IsComposite()) {
            bindings[index].overridePath = ControlPath::Parse(entry["path"].AsString());
        }
    }
}

} // namespace gleanwick
