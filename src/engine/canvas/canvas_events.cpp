/*
 * Turns input actions into pointer, selection and submit events for the canvases. `Process` takes
 * a frame's input in a fixed order: keys for the text field, pointer, navigation, submit, then the
 * `OnProcessed` listeners and cancel. The one `State` of the run holds the selected control as a
 * handle, through which the steps notice that it has gone or been disabled. `HitTestAll` finds the
 * elements under a pixel, and `IsNavigating` compares when the devices were last used to tell keys
 * and gamepad from pointers.
 */
#include "engine/canvas/canvas_events.h"

#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/text_field.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"

#include <stdexcept>

namespace gleanwick {
namespace {

constexpr double RepeatDelay = 0.4;
constexpr double RepeatInterval = 0.12;

InputAction& Action(std::string_view name) {
    InputAction* action = InputActions::Instance().Find(name);
    // `State` binds references to its actions, so a missing one stops it from being made.
    if (!action) throw std::runtime_error("The canvas needs the input action " + std::string(name));
    return *action;
}

struct State {
    const InputAction& point = Action("Interface/Point");
    const InputAction& click = Action("Interface/Click");
    const InputAction& wheel = Action("Interface/ScrollWheel");
    const InputAction& navigate = Action("Interface/Navigate");
    const InputAction& submit = Action("Interface/Submit");
    const InputAction& cancel = Action("Interface/Cancel");

    PointerRouter router;
    Event<> onProcessed;
    Handle<Selectable> selected;
    std::optional<NavDirection> heldDirection;
    double nextMoveAt = 0;
    std::int64_t lastKeyNavigation = 0;
    bool ignoresPress = false;
    bool isTypingElsewhere = false;
    bool isPointerEnabled = true;
    bool isSubmitEnabled = true;
};

RunLocal<State> state;

std::int64_t LastUse(DeviceKind kind) {
    const Device* device = Devices::Instance().Current(kind);
    return device ? device->lastUse : 0;
}

std::optional<NavDirection> DirectionOf(Vec2 tilt) {
    if (tilt.Length() < PressPoint) return std::nullopt;
    // An exact diagonal counts as vertical: equal x and y above zero give `Up`.
    if (std::abs(tilt.x) > std::abs(tilt.y)) return tilt.x < 0 ? NavDirection::Left : NavDirection::Right;
    return tilt.y < 0 ? NavDirection::Down : NavDirection::Up;
}

void MoveSelection() {
    const std::optional<NavDirection> direction = DirectionOf(state->navigate.Value());
    // Storing the empty direction too makes the next tilt new again. A direction held from 2.0 s
    // moves the selection at 2.0, at 2.4 and then at 2.52, or in the first frames after those
    // times.
    const bool isNew = std::exchange(state->heldDirection, direction) != direction;
    if (!direction || (!isNew && Time::SinceStart() < state->nextMoveAt)) return;
    state->nextMoveAt = Time::SinceStart() + (isNew ? RepeatDelay : RepeatInterval);
    if (state->navigate.Source() == DeviceKind::Keyboard) state->lastKeyNavigation = LastUse(DeviceKind::Keyboard);
    if (Selectable* selected = CanvasEvents::Selected()) selected->OnMove(*direction);
}

} // namespace

void CanvasEvents::Process() {
    // A selected control that was disabled is let go here, with its deselect events.
    if (state->selected && !Selected()) Select(nullptr);
    if (TextField* field = TextField::Typing()) field->ReadKeys();

    // The gamepad's button may be the pointer's button as well: a control that the click selects is not submitted.
    const Handle<Selectable> submitted = state->submit.WasPressedThisFrame() ? Selected() : nullptr;
    state->router.Process({.position = state->point.Value(),
                           .scroll = state->wheel.Value(),
                           .wentDown = state->click.WasPressedThisFrame(),
                           .isDown = state->click.IsPressed(),
                           .isFinger = state->point.Source() == DeviceKind::Touchscreen,
                           .isEnabled = state->isPointerEnabled,
                           .ignoresPress = std::exchange(state->ignoresPress, false)});
    MoveSelection();
    // Goes to the control that was selected before the pointer and the navigation ran; the handle
    // is tested again because they may have removed it.
    if (submitted && state->isSubmitEnabled) submitted->OnSubmit();

    state->onProcessed.Raise();
    // Comes after the listeners, so that they run before cancel closes an open field or dropdown.
    if (state->cancel.WasPressedThisFrame()) DismissOpenControl();
    Devices::Instance().SetTextEntry(TextField::Typing() || state->isTypingElsewhere);
}

Event<>& CanvasEvents::OnProcessed() {
    return state->onProcessed;
}

bool CanvasEvents::DismissOpenControl() {
    TextField* field = TextField::Typing();
    if (field) field->DeactivateInputField();
    // One cancel closes one thing: a dropdown is tried only when no field is being typed in.
    return field || Dropdown::HideAny();
}

void CanvasEvents::HitTestAll(Vec2 pixel, std::vector<Element*>& hits) {
    hits.clear();
    const std::vector<CanvasRoot*> canvases = CanvasRoot::All();
    // Backwards, since `All` is back to front and `HitTest` takes the first hit.
    for (size_t i = canvases.size(); i-- > 0;) {
        const CanvasRoot& canvas = *canvases[i];
        if (!canvas.IsShown() || !canvas.takesPointer) continue;
        const Affine toScreen = canvas.RoomToScreen();
        // Such a canvas covers no area, and its mapping has no inverse.
        if (toScreen.Determinant() == 0) continue;
        canvas.RootElement().UpdateLayout();
        canvas.RootElement().CollectHits(toScreen.Inverse().Point(pixel), hits);
    }
}

Element* CanvasEvents::HitTest(Vec2 pixel) {
    std::vector<Element*> hits;
    HitTestAll(pixel, hits);
    return hits.empty() ? nullptr : hits.front();
}

bool CanvasEvents::IsPointerOverUI() {
    return state->router.IsOverElement();
}

Selectable* CanvasEvents::Selected() {
    return state->selected && state->selected->IsActiveAndEnabled() ? state->selected.Get() : nullptr;
}

void CanvasEvents::Select(Selectable* control) {
    if (state->selected == control) return;
    // The selection changes before the old control hears of it, so a listener that selects a third
    // control wins: `control` then gets no `OnSelect` here.
    if (const Handle<Selectable> before = std::exchange(state->selected, control)) {
        before->OnDeselect();
        if (before) before->GetElement().Events().onDeselect.Raise();
    }
    // Any of these listeners may have moved the selection on.
    if (control && state->selected == control) control->OnSelect();
    if (control && state->selected == control) control->GetElement().Events().onSelect.Raise();
}

bool CanvasEvents::IsNavigating() {
    // With a last use of 7 for the gamepad and 5 for the latest pointer this is true; equal values
    // give false. Plain typing does not count, since only keyboard moves and `SelectByKey` set
    // `lastKeyNavigation`.
    return Selected() &&
           std::max(LastUse(DeviceKind::Gamepad), state->lastKeyNavigation) >
               std::max({LastUse(DeviceKind::Mouse), LastUse(DeviceKind::Touchscreen), LastUse(DeviceKind::Pen)});
}

void CanvasEvents::SelectByKey(Selectable* control) {
    state->lastKeyNavigation = LastUse(DeviceKind::Keyboard);
    Select(control);
}

void CanvasEvents::SetTypingElsewhere(bool isTyping) {
    state->isTypingElsewhere = isTyping;
    // Set at once, as `Process` does so only at its end.
    Devices::Instance().SetTextEntry(TextField::Typing() || isTyping);
}

void CanvasEvents::IgnorePress() {
    // Holds for the next `Process`, which clears it while passing it to the router.
    state->ignoresPress = true;
}

void CanvasEvents::SetPointerEnabled(bool enabled) {
    state->isPointerEnabled = enabled;
}

void CanvasEvents::SetSubmitEnabled(bool enabled) {
    state->isSubmitEnabled = enabled;
}

} // namespace gleanwick
