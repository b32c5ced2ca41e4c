/*
 * Builds and runs a number box with a minus and a plus button. Typing and stepping both lead to
 * Apply, which clamps the number, shows it and reports it. Show writes the text without notifying,
 * so correcting the box does not call Edited again.
 */
#include "ui/screens/settings/settings_ui_int_field.h"

#include "engine/canvas/text_field.h"
#include "ui/controls/widgets.h"

#include <charconv>

namespace gleanwick {

Widget SettingsUIIntField::Create(std::string name, int min, int max, int value) {
    return Row().Named(std::move(name)).Gap(10).Then([=](SceneObject& object) {
        auto* field = &object.Add<SettingsUIIntField>();
        IconButton("Decrease", "ui/minus", 56).OnClick(field, &SettingsUIIntField::Decrease).Build(object);
        InputField("Number").Width(110).As(field->textInput).Build(object);
        IconButton("Increase", "ui/plus", 56).OnClick(field, &SettingsUIIntField::Increase).Build(object);

        field->textInput->isCentered = true;
        field->textInput->onValueChanged.Add(field, &SettingsUIIntField::Edited);
        field->textInput->onEndEdit.Add(field, [field] { field->Show(field->oldValue); });
        field->Init(min, max);
        field->Show(value);
    });
}

void SettingsUIIntField::Init(int newMin, int newMax) {
    min = newMin;
    max = newMax;
}

void SettingsUIIntField::Show(int value) {
    oldValue = value;
    textInput->SetTextWithoutNotify(std::to_string(value));
}

void SettingsUIIntField::Edited(const std::string& text) {
    // An emptied box is left alone so that a new number can be typed; when editing ends, the last
    // number returns.
    if (text.empty()) return;
    int typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The whole text must be a number: "12a" parses as 12 but stops early, so it is refused.
    if (error == std::errc() && end == text.data() + text.size()) {
        Apply(typed);
    } else {
        Show(oldValue);
    }
}

void SettingsUIIntField::Apply(std::int64_t value) {
    // The 64-bit step past the largest int is saturated rather than overflowing, then clamped.
    Show(Clamp(SaturateToInt(value), min, max));
    OnIntValueChanged.Raise(oldValue);
}

} // namespace gleanwick
