/*
 * Turns prompts into widgets: a row for each device, all of them hidden, inside one line. A
 * component added to the line's object finds the rows by name and shows the one for the device in
 * use. Which component that is depends on whether there are touch prompts.
 */
#include "ui/tutorial/tutorial_controls.h"

#include "engine/io/members.h"
#include "input/actions/brin_input.h"
#include "localisation/terms/brin_loca.h"
#include "ui/controls/widgets.h"
#include "ui/tutorial/tutorial_gates.h"

namespace gleanwick {
namespace {

constexpr float GlyphSize = 38;
constexpr std::string_view MovementKeys = "glyphs/keys_wasd";

Widget Prompt(const TutorialPrompt& prompt) {
    Widget row = Row().Gap(6);
    if (!prompt.action.empty()) row.With(ActionGlyph(prompt.action, GlyphSize));
    if (prompt.picture) {
        Widget glyph = Art(std::string(prompt.picture.Name())).Named("Glyph").Height(GlyphSize);
        // Only the picture of the movement keys gets the component that swaps it on an AZERTY
        // keyboard.
        row.With(prompt.picture.Name() == MovementKeys ? glyph.Add<TutorialSwitchWASDInFrench>() : glyph);
    }
    return row.With(Caption(prompt.text).Bold().FontSize(Theme::SmallTextSize).HandheldFontSize(Theme::TextSize));
}

Widget Prompts(std::string name, const std::vector<TutorialPrompt>& prompts) {
    Widget row = Row().Named(std::move(name)).Gap(22).Hidden();
    for (const TutorialPrompt& prompt : prompts) {
        row.With(Prompt(prompt));
    }
    return row;
}

} // namespace

void TutorialPrompt::Describe(Members& members) {
    members("action", action);
    members.Check(action.empty() || BrinInput::TryGetAction(action), "action", "is no input action");
    members("picture", picture);
    members("text", text, Required);
    members.Check(BrinLoca::HasKey(text), "text", "is no term");
}

void TutorialControls::Describe(Members& members) {
    members("mouse", mouse, Required);
    members("gamepad", gamepad, Required);
    members("touch", touch);
}

Widget TutorialControls::Line(const TutorialSteps& steps) const {
    Widget line = Row(Prompts("Mouse", mouse), Prompts("Gamepad", gamepad));
    // This component switches the two rows and leaves the line itself alone, so the steps are not
    // used here.
    if (touch.empty()) {
        return line.Then([](SceneObject& object) {
            auto& devices = object.Add<EnableMouseGamepadObjects>();
            devices.mouseObject = object.Find("Mouse");
            devices.gamepadObject = object.Find("Gamepad");
        });
    }
    // Here the component also hides the whole line outside the given steps. They are captured as a
    // copy, so the callback does not depend on the caller's list. The names looked up must match
    // those given to Prompts.
    return line.With(Prompts("Touch", touch)).Then([steps](SceneObject& object) {
        auto& devices = object.Add<TutorialEnableSceneObject>();
        devices.activeSteps = steps;
        devices.mousePanel = object.Find("Mouse");
        devices.gamepadPanel = object.Find("Gamepad");
        devices.touchPanel = object.Find("Touch");
    });
}

} // namespace gleanwick
