#pragma once

#include "core/persistence/settings_field.h"
#include "ui/controls/widget.h"

namespace gleanwick {

/// A label and, at its right, a control: one line of a settings page.
Widget SettingsRow(std::string labelTerm, Widget control);

/// A wide button with the icon "ui/settings/<name>", if there is one.
Widget SettingsButton(const SettingsField& field);

/// The line that shows and changes a setting; none for a type that no control shows. Its control bears the field's
/// name.
std::optional<Widget> SettingsRowFor(const SettingsField& field);

} // namespace gleanwick
