#pragma once

#include "engine/canvas/toggle.h"
#include "ui/controls/selectable_group.h"

namespace gleanwick {

/// A toggle that keeps itself in view when a gamepad selects it, and navigates within its group.
class BrindlewoodToggle : public Toggle, public IGroupSelectable {
public:
    Handle<SelectableGroup> limitToGroup;

    bool CanSelectedBy(const SelectableGroup& group) const override { return !limitToGroup || limitToGroup == &group; }
    void OnSelect() override;

protected:
    std::vector<Selectable*> NavigationCandidates() override { return SelectableGroup::CandidatesFor(*this); }
};

} // namespace gleanwick
