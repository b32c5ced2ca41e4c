/*
 * Holds the controls among which a gamepad may move, and opens them to navigation only while the
 * group has the focus. RebuildList joins the fixed and the dynamic controls into the one list that
 * the other methods search. Without the focus the listed controls are in mode None, which keeps
 * navigation from straying into them from another group. Enabling the object registers the group
 * with the manager, and disabling it takes the group off the manager's stack.
 */
#include "input/navigation/navigation_group.h"

#include "core/lifecycle/game_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/navigation/selectable_navigation.h"

namespace gleanwick {
namespace {

// Null while there is no GameManager; the callers then leave out the registration.
NavigationGroupManager* Manager() {
    return GameManager::Exists() ? Game().navigationGroupManager.Get() : nullptr;
}

} // namespace

void NavigationGroup::Awake() {
    // A list that was filled beforehand is kept as it is; only an empty one is gathered from the
    // children.
    if (selectableElements.empty()) {
        for (Selectable* control : Object().GetAllInChildren<Selectable>(true)) {
            // A control below a nested group belongs to that group and is left to it.
            const bool isOurs = control->Object().GetInParents<NavigationGroup>() == this;
            if (isOurs && control->navigation.mode != NavigationMode::None) selectableElements.emplace_back(control);
        }
    }
    // This must follow the gathering, which skips controls in mode None, the very mode set here.
    // Disable would not do, since it does nothing for a group without the focus.
    DisableInternal();
}

void NavigationGroup::OnEnable() {
    RebuildList();
    NavigationGroupManager* manager = Manager();
    if (!manager) return;
    manager->AddNavigationGroup(*this);
    if (HasOwnWindow() || manager->IsOnTopOfStack(*this)) manager->EnableGroup(*this, true, true);
}

void NavigationGroup::OnDisable() {
    if (NavigationGroupManager* manager = Manager()) manager->PopGroupFromStack(*this);
}

void NavigationGroup::RebuildList() {
    selectablesList = selectableElements;
    selectablesList.insert(selectablesList.end(), dynamicSelectables.begin(), dynamicSelectables.end());
    // Empty handles go, so that code that runs right after a rebuild may use the entries without a
    // test.
    std::erase(selectablesList, nullptr);
}

void NavigationGroup::Enable(bool selectFirstActive) {
    if (!hasFocus) {
        RebuildList();
        // The mode comes before the selection below, because CanSelect refuses a control in mode
        // None.
        ChangeNavigationModeTo(navigationMode);
        hasFocus = true;
    }
    // Also reached by a group that has the focus already, so a second call can restore a lost
    // selection without rebuilding the list.
    if (selectFirstActive && !HasValidSelectedElement()) SelectLastSelectedElement();
}

void NavigationGroup::Disable() {
    if (hasFocus) DisableInternal();
}

void NavigationGroup::DisableInternal() {
    RebuildList();
    // Only a selection inside this group is cleared; one that lies in another group stays.
    if (HasValidSelectedElement()) CanvasEvents::Select(nullptr);
    ChangeNavigationModeTo(NavigationMode::None);
    hasFocus = false;
}

void NavigationGroup::SelectLastSelectedElement() {
    if (!BrinInput::IsGamePad()) return;
    // The last control may have been switched off or dropped from the list since, and then the
    // search starts anew.
    CanSelect(lastSelected.Get()) ? lastSelected->Select() : SelectFirstActiveElement();
}

void NavigationGroup::SelectFirstActiveElement() {
    if (!BrinInput::IsGamePad()) return;
    // The default goes before the order of the list, which counts only when there is no usable
    // default.
    if (defaultSelected && defaultSelected->IsActiveAndEnabled()) {
        defaultSelected->Select();
        return;
    }
    const auto first =
        std::ranges::find_if(selectablesList, [this](const auto& control) { return CanSelect(control.Get()); });
    if (first != selectablesList.end()) (*first)->Select();
}

void NavigationGroup::SelectFirstFrom(const SceneObject& container) {
    if (!BrinInput::IsGamePad()) return;
    // Only the container's first child is asked, and the control must sit on that child itself. If
    // there is none, or the group lacks the focus, the usual first choice applies.
    Selectable* first = container.Children().empty() ? nullptr : container.Children().front()->Get<Selectable>();
    hasFocus&& first ? SelectElement(first) : SelectFirstActiveElement();
}

void NavigationGroup::SelectElement(Selectable* control) {
    if (hasFocus && Contains(control)) control->Select();
}

bool NavigationGroup::Contains(const Selectable* control) const {
    // Null is never contained, so with nothing selected HasValidSelectedElement answers false.
    return control && std::ranges::count(selectablesList, control, &Handle<Selectable>::Get) > 0;
}

bool NavigationGroup::CanSelect(const Selectable* control) const {
    return control && control->IsActiveAndEnabled() && control->navigation.mode != NavigationMode::None &&
           control->interactable && Contains(control);
}

bool NavigationGroup::HasValidSelectedElement() const {
    return Contains(CanvasEvents::Selected());
}

void NavigationGroup::TryRefreshSelection() {
    if (!hasFocus || HasValidSelectedElement()) return;
    // Controls may have come to the list or changed their mode since the focus was gained; those
    // still in mode None could not be selected in the next step.
    ChangeNavigationModeTo(navigationMode);
    SelectLastSelectedElement();
}

void NavigationGroup::UpdateDynamicButtons(const std::vector<Selectable*>& controls) {
    ClearDynamicButtons();
    AddDynamicButtons(controls);
}

void NavigationGroup::UpdateDynamicButtons(const SceneObject& container) {
    UpdateDynamicButtons(container.GetAllInChildren<Selectable>(true));
}

void NavigationGroup::ClearDynamicButtons() {
    // The member is emptied before the loop, so the rebuild below no longer finds these controls.
    // They are closed to navigation on the way out, because later changes of mode will not reach
    // them.
    for (const Handle<Selectable>& control : std::exchange(dynamicSelectables, {})) {
        if (control) ChangeNavigationMode(*control, NavigationMode::None);
    }
    RebuildList();
}

void NavigationGroup::AddDynamicButtons(const std::vector<Selectable*>& controls) {
    dynamicSelectables.insert(dynamicSelectables.end(), controls.begin(), controls.end());
    RebuildList();
    // New controls of a group without the focus must not be reachable from the window that has it.
    ChangeNavigationModeTo(hasFocus ? navigationMode : NavigationMode::None);
}

void NavigationGroup::SetupVerticalExplicitNavigation() {
    RebuildList();
    for (std::size_t i = 0; i < selectablesList.size(); ++i) {
        Navigation& links = selectablesList[i]->navigation;
        // Of three controls A, B and C, B leads up to A and down to C. A has nothing above and C
        // nothing below, so the selection does not wrap round.
        links.selectOnUp = i > 0 ? selectablesList[i - 1] : nullptr;
        links.selectOnDown = i + 1 < selectablesList.size() ? selectablesList[i + 1] : nullptr;
    }
}

void NavigationGroup::ChangeNavigationModeTo(NavigationMode mode) {
    for (const Handle<Selectable>& control : selectablesList) {
        if (!control) continue;
        // Automatic navigation would pass over links set by hand, so controls that have them get
        // Explicit instead. Other modes, None among them, apply to each control unchanged.
        const bool followsLinks = mode == NavigationMode::Automatic && HasExplicitNavigationSetup(*control);
        ChangeNavigationMode(*control, followsLinks ? NavigationMode::Explicit : mode);
    }
}

} // namespace gleanwick
