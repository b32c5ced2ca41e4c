#pragma once

#include "input/actions/input_type.h"

#include <string_view>

namespace gleanwick {

class InputAction;

enum class EDeviceFamily {
    Unknown = 0,
    Xbox = 1,
    PlayStation = 2,
    Switch = 3,
    Keyboard = 4,
    Mouse = 5,
    GenericGamepad = 6
};

namespace InputSystemUtility {

std::string_view GetControlSchemeFor(InputType type);
/// The first binding of that scheme that is no composite; -1 when there is none.
int FindBindingIndex(const InputAction& action, std::string_view scheme);
EDeviceFamily ResolveDeviceFamily(std::string_view layout);
/// Whether the layout `first` is `second` or a kind of it.
bool IsBasedOn(std::string_view first, std::string_view second);
bool ContainsIgnoreCase(std::string_view text, std::string_view value);

} // namespace InputSystemUtility
} // namespace gleanwick
