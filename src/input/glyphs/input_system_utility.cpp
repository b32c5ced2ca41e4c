/*
 * Translates between the names that input uses: an input type to its control scheme, a scheme to
 * the index of a binding, and a layout name to a device family. The family is found by words in
 * the name and, for the general kinds, also by looking the layout up among the known devices.
 */
#include "input/glyphs/input_system_utility.h"

#include "engine/base/enum_names.h"
#include "engine/base/utf8.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_action.h"

namespace gleanwick {

std::string_view InputSystemUtility::GetControlSchemeFor(InputType type) {
    if (type == InputType::MouseKeyboard) return "Keyboard&Mouse";
    if (type == InputType::Gamepad) return "Gamepad";
    if (type != InputType::None) Log::Error("GlyphDatabase: Not supported inputType");
    return "";
}

int InputSystemUtility::FindBindingIndex(const InputAction& action, std::string_view scheme) {
    const auto found = std::ranges::find_if(action.bindings, [scheme](const InputBinding& binding) {
        // The groups are searched as text, so a binding that belongs to several schemes is found
        // for each of them.
        return !binding.IsComposite() && binding.Groups().find(scheme) != std::string_view::npos;
    });
    return found == action.bindings.end() ? -1 : static_cast<int>(found - action.bindings.begin());
}

EDeviceFamily InputSystemUtility::ResolveDeviceFamily(std::string_view layout) {
    const auto contains = [layout](auto... words) { return (ContainsIgnoreCase(layout, words) || ...); };
    // The order matters: "DualShock4Gamepad" also contains "Gamepad", and would count as a generic
    // one if that test came first.
    if (contains("DualSense", "DualShock", "PlayStation", "PS4", "PS5")) return EDeviceFamily::PlayStation;
    if (contains("XInput", "Xbox")) return EDeviceFamily::Xbox;
    if (contains("Switch", "NPad", "JoyCon")) return EDeviceFamily::Switch;
    // A layout whose name lacks the word can still be recognised, through a device of that kind
    // that uses it.
    if (IsBasedOn(layout, "Keyboard") || contains("Keyboard")) return EDeviceFamily::Keyboard;
    if (IsBasedOn(layout, "Mouse") || contains("Mouse")) return EDeviceFamily::Mouse;
    if (IsBasedOn(layout, "Gamepad") || contains("Gamepad")) return EDeviceFamily::GenericGamepad;
    return EDeviceFamily::Unknown;
}

bool InputSystemUtility::IsBasedOn(std::string_view first, std::string_view second) {
    // Two blank names would otherwise compare as equal below.
    if (Utf8::Trim(first).empty() || Utf8::Trim(second).empty()) return false;
    return Utf8::ToLower(first) == Utf8::ToLower(second) ||
           std::ranges::any_of(Devices::Instance().All(), [&](const Device& device) {
               // Here the layout must match to the letter, unlike the comparison of names above,
               // which ignores case.
               return device.layout == first && EnumName(device.kind) == second;
           });
}

bool InputSystemUtility::ContainsIgnoreCase(std::string_view text, std::string_view value) {
    return !text.empty() && Utf8::ToLower(text).find(Utf8::ToLower(value)) != std::string::npos;
}

} // namespace gleanwick
