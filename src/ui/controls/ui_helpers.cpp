/*
 * Clears selection and hover when the input type changes, copies opacity between images, switches
 * objects off as they wake, and logs what an action is bound to. DontStaySelected works from two
 * sides: a listener held between OnEnable and OnDisable, and a check in each Update. Describe
 * turns an action's bindings into one line through ControlsOf, and ShowInputButton logs that line
 * on every Update.
 */
#include "ui/controls/ui_helpers.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/devices/input_action.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"

namespace gleanwick {
namespace {

// Compares addresses, so a selection that rests on another object stays.
void Deselect(const SceneObject& object) {
    const Selectable* selected = CanvasEvents::Selected();
    if (selected && &selected->Object() == &object) CanvasEvents::Select(nullptr);
}

} // namespace

void DontStaySelected::OnEnable() {
    BrinInput::AddInputTypeChangeListener(this, [this] {
        Deselect(Object());
        if (auto* control = Object().Get<Selectable>()) control->ClearHover();
    });
}

// The listener captures `this`, so it has to go before the component does.
void DontStaySelected::OnDisable() {
    BrinInput::RemoveInputTypeChangeListener(this);
}

void DontStaySelected::Update() {
    // Without onlyOnChange a selection made by pointer lasts no longer than the next Update; on a
    // gamepad it stays.
    if (!onlyOnChange && !BrinInput::IsGamePad()) Deselect(Object());
}

void CopyAlphaValue::Update() {
    // Only the alpha is taken over, and an empty handle leaves it as it is.
    if (imageToCopy) Object().Get<Image>()->color.a = imageToCopy->color.a;
}

void UIMagic::UpdateLayout(SceneObject& root) {
    if (Element* element = root.GetInParents<Element>()) element->UpdateLayout();
}

void RemoveSceneObject::Awake() {
    Object().SetActive(false);
}

namespace {

std::string ControlsOf(const InputAction& action, auto isWanted) {
    std::string controls;
    for (const InputBinding& binding : action.bindings) {
        if (!isWanted(binding)) continue;
        // A composite contributes each of its parts, so one made of four keys adds four entries.
        const std::vector<ControlPath> paths =
            binding.IsComposite() ? binding.composite : std::vector{binding.EffectivePath()};
        for (const ControlPath& path : paths) {
            controls += (controls.empty() ? "" : ", ") + path.ToText();
        }
    }
    return controls.empty() ? "none" : controls;
}

} // namespace

std::optional<std::string> ShowInputButton::Describe(std::string_view action) {
    const BrinInputMappingElement* element = BrinInput::TryGetAction(action);
    if (!element || !element->inputAction) return std::nullopt;
    const InputAction& input = *element->inputAction;
    // The whole group text must match. ofMouse asks for the device instead, so a mouse binding in
    // the Keyboard&Mouse group is listed under both headings.
    const auto inGroup = [](std::string_view group) {
        return [group](const InputBinding& binding) { return binding.Groups() == group; };
    };
    const auto ofMouse = [](const InputBinding& binding) {
        return binding.EffectivePath().device == DeviceKind::Mouse;
    };
    return fmt::format("{}: Gamepad {}; Keyboard&Mouse {}; Mouse {}", input.name, ControlsOf(input, inGroup("Gamepad")),
                       ControlsOf(input, inGroup("Keyboard&Mouse")), ControlsOf(input, ofMouse));
}

void ShowInputButton::Update() {
    if (const std::optional<std::string> line = Describe(action)) Log::Info("{}", *line);
}

} // namespace gleanwick
