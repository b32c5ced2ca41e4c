/*
 * Turns the description of a setting into the line that shows and edits it. SettingsRowFor picks
 * the control from the field's attributes first and from the type of its value second. The typed
 * controls load the current value and then pass changes to Writer, which stores them through the
 * field's pointer and notifies the field; the dropdown goes through the field's text instead. The
 * callbacks hold copies of the description but raw pointers to the values, so the settings must
 * outlive the controls.
 */
#include "ui/screens/settings/settings_rows.h"

#include "core/collections/string_extensions.h"
#include "engine/base/log.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/typed_text.h"
#include "ui/controls/widgets.h"
#include "ui/screens/settings/settings_ui_int_field.h"

namespace gleanwick {
namespace {

constexpr float ControlWidth = 380;
constexpr float RowHeight = 64;
constexpr const char* onClickSFX = "ui/toggle";

/// Stores a control's value in the field.
template <class T>
auto Writer(const SettingsField& field, T* value) {
    // The value is stored before the notification, so whoever reacts to it already reads the new
    // one.
    return [field, value](T changed) {
        *value = changed;
        field.NotifyChanged();
    };
}

Widget SettingsUITextPreview(const SettingsField& field) {
    const bool isMissing = std::holds_alternative<std::monostate>(field.value);
    // A field without a value shows its name with "Missing" after it, so "Seed" would read
    // "SeedMissing".
    return Paragraph().Named(field.name).Showing(Literal(isMissing ? field.name + "Missing" : field.GetText()));
}

Widget SettingsUIDropdown(const SettingsField& field) {
    const std::vector<std::string> entries = field.attribute.dropdownEntriesMethod();
    std::vector<std::string> options;
    for (const std::string& entry : entries) {
        // Raw entries are shown as they are; others become terms, so "Low" turns into
        // "Settings/Low". Both lists keep the same order, because the index picked among the
        // options is used to look up the entry.
        options.push_back(field.attribute.dropdownUseRawValues ? entry : "Settings/" + entry);
    }
    return DropdownList(field.name, options).Width(ControlWidth).Edit<Dropdown>([=](Dropdown& dropdown) {
        // The search runs over the entries, not the options, since the field's text holds the
        // entry without the "Settings/" prefix.
        dropdown.SetValueWithoutNotify(StringExtensions::GetIndexOf(entries, field.GetText()));
        dropdown.onValueChanged.AddUnowned([=](int index) {
            AudioExtensions::PlayOnce(onClickSFX);
            const auto* choice = std::get_if<SettingsChoice>(&field.value);
            Log::Info("[Settings] Dropdown change {} {}", choice ? choice->typeName : "String", choice != nullptr);
            field.SetText(entries[static_cast<size_t>(index)]);
            field.NotifyChanged();
        });
    });
}

Widget SettingsUISlider(const SettingsField& field, float* value) {
    const SettingsRange range = field.attribute.range.value_or(SettingsRange{0, 1});
    return SliderBar(field.name, range.min, range.max)
        .Width(ControlWidth)
        .With(Label().FontSize(Theme::SmallTextSize))
        .Edit<Slider>([=](Slider& slider) {
            Text* handle = slider.Object().GetInChildren<Text>();
            const auto show = [handle, range](float shown) {
                // A range that ends at 1 is read as a share and shown in percent: 0.45 gives "45
                // %". With a maximum of 10, 3.6 gives "4". The label rounds, but the stored value
                // keeps its fraction.
                handle->SetText(range.max == 1 ? fmt::format("{} %", RoundToInt(shown * 100))
                                               : std::to_string(RoundToInt(shown)));
            };
            slider.knobWidth = 92;
            // Loading without notifying keeps the opening of a page from counting as a change. The
            // label must therefore be filled by hand on the next line.
            slider.SetValueWithoutNotify(*value);
            show(slider.Value());
            slider.onValueChanged.Add(handle, show);
            slider.onValueChanged.AddUnowned(Writer(field, value));
        });
}

Widget IntField(const SettingsField& field, int* value) {
    const SettingsRange range = field.attribute.range.value_or(SettingsRange{0, 100});
    // The bounds lose their fraction, so a maximum of 9.8 becomes 9. This control also reports
    // once when it starts, without any input: a stored 150 in the default range is reported as
    // 100.
    return SettingsUIIntField::Create(field.name, TruncToInt(range.min), TruncToInt(range.max), *value)
        .Edit<SettingsUIIntField>(
            [=](SettingsUIIntField& number) { number.OnIntValueChanged.AddUnowned(Writer(field, value)); });
}

Widget SettingsUIToggle(const SettingsField& field, bool* value) {
    return Switch(field.name, field.LabelTerm()).MinHeight(RowHeight).Edit<Toggle>([=](Toggle& toggle) {
        toggle.SetIsOnWithoutNotify(*value);
        toggle.onValueChanged.AddUnowned(Writer(field, value));
        toggle.onValueChanged.AddUnowned([] { AudioExtensions::PlayOnce(onClickSFX); });
    });
}

Widget SettingsTextInput(const SettingsField& field, std::string* value) {
    return InputField(field.name).Width(ControlWidth).Edit<TextField>([=](TextField& input) {
        // The limit comes second, so that a longer name from an older save shows whole.
        input.SetTextWithoutNotify(*value);
        input.SetGraphemeLimit(field.attribute.characterLimit);
        // The stored text has its size tags stripped while the box still holds what was typed, so
        // the two can differ until editing ends.
        input.onValueChanged.AddUnowned(
            [write = Writer(field, value)](const std::string& typed) { write(StripSizeTags(typed)); });
        // What was refused while typing shows as what was kept, whole as when the field opened.
        input.onEndEdit.AddUnowned([&input, value, limit = field.attribute.characterLimit](const std::string&) {
            // The limit is lifted while the stored text is put back, then set again, so a value
            // longer than the limit is not cut. Capturing the input by reference works because the
            // event belongs to it.
            input.SetGraphemeLimit(0);
            input.SetTextWithoutNotify(*value);
            input.SetGraphemeLimit(limit);
        });
    });
}

} // namespace

Widget SettingsRow(std::string labelTerm, Widget control) {
    return Row(Label(std::move(labelTerm)).Grow(), std::move(control)).MinHeight(RowHeight);
}

Widget SettingsButton(const SettingsField& field) {
    Widget content = Row();
    // The icon is optional: without a sprite of that name the row starts with the heading.
    if (const Sprite icon = Sprite::Find("ui/settings/" + field.name)) content.With(Icon(std::string(icon.Name()), 56));
    content.With(Heading(field.LabelTerm()).Grow()).With(Icon("ui/arrow_right", 34));
    return Button(field.name, content).AlignX(Align::Stretch).MinHeight(92);
}

std::optional<Widget> SettingsRowFor(const SettingsField& field) {
    const SettingsFieldAttribute& attribute = field.attribute;
    const auto labelled = [&](Widget control) { return SettingsRow(field.LabelTerm(), std::move(control)); };
    if (attribute.isButton) {
        // A button with nothing to call gets no line at all.
        if (!attribute.valueChangedMethod) return std::nullopt;
        return SettingsButton(field).Silent().Edit<PushButton>([=](PushButton& button) {
            button.onClick.AddUnowned([] { AudioExtensions::PlayOnce(onClickSFX); });
            button.onClick.AddUnowned(attribute.valueChangedMethod);
        });
    }
    // These two tests must come before those on the type. A text setting with a dropdown would
    // otherwise get a free text box, and a number meant only to be shown could be edited.
    if (attribute.showValue) return labelled(SettingsUITextPreview(field));
    if (attribute.isDropDown) return labelled(SettingsUIDropdown(field));
    if (auto* value = std::get_if<float*>(&field.value)) return labelled(SettingsUISlider(field, *value));
    if (auto* value = std::get_if<int*>(&field.value)) return labelled(IntField(field, *value));
    // The switch carries its own label and row height, so it is not wrapped in a labelled row like
    // the others.
    if (auto* value = std::get_if<bool*>(&field.value)) return SettingsUIToggle(field, *value);
    if (auto* value = std::get_if<std::string*>(&field.value)) return labelled(SettingsTextInput(field, *value));
    return std::nullopt;
}

} // namespace gleanwick
