/*
 * Decides which controls a directional search may consider and steps past unusable ones along
 * explicit links. A group gathers its members afresh on each request unless its list is set by
 * hand.
 */
#include "ui/controls/selectable_group.h"

#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

bool IsUsable(const Selectable& control) {
    return control.IsActiveAndEnabled() && control.IsInteractable();
}

} // namespace

std::vector<Selectable*> SelectableGroup::GetSelectables() {
    if (!useSerializedButtons) {
        selectables.clear();
        for (Selectable* control : Object().GetAllInChildren<Selectable>()) {
            // Controls that do not implement the interface are left out, as are those that refuse
            // this group.
            const auto* member = dynamic_cast<const IGroupSelectable*>(control);
            const bool isInReach = !siblingsOnly || control->Object().Parent() == &Object();
            if (isInReach && member && member->CanSelectedBy(*this)) selectables.emplace_back(control);
        }
    }
    std::vector<Selectable*> controls;
    for (const auto& control : selectables) {
        // Handles that no longer lead to a control are dropped, also from a list set by hand.
        if (control) controls.push_back(control.Get());
    }
    return controls;
}

std::vector<Selectable*> SelectableGroup::CandidatesFor(const Selectable& control) {
    // A group without members answers an empty list, not all controls.
    if (SelectableGroup* group = control.Object().GetInParents<SelectableGroup>()) return group->GetSelectables();
    return {Selectable::All().begin(), Selectable::All().end()};
}

Selectable* GetNextSelectable(Selectable& control, NavDirection direction) {
    std::vector<const Selectable*> skipped;
    Selectable* next = control.FindSelectable(direction);
    while (next && !IsUsable(*next)) {
        if (next->navigation.mode != NavigationMode::Explicit) return next->FindSelectable(direction);
        // If disabled B links to disabled C and C back to B, the second visit to B ends the walk.
        if (std::ranges::count(skipped, next) > 0) return nullptr;
        skipped.push_back(next);
        next = next->navigation.Link(direction);
    }
    return next;
}

} // namespace gleanwick
