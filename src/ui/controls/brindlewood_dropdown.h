#pragma once

#include "engine/canvas/dropdown.h"
#include "ui/controls/selectable_group.h"

namespace gleanwick {

/// A dropdown whose options are terms; one that is no term shows as it is.
class BrindlewoodDropdown : public Dropdown, public IGroupSelectable {
public:
    Event<> onDropdownOpened;
    Event<> onDropdownClosed;
    Handle<SelectableGroup> limitToGroup;

    bool CanSelectedBy(const SelectableGroup& group) const override { return !limitToGroup || limitToGroup == &group; }

protected:
    void ShowOption(Text& text, const std::string& option) override;
    void OnListShown() override { onDropdownOpened.Raise(); }
    void OnListHidden() override { onDropdownClosed.Raise(); }
    std::vector<Selectable*> NavigationCandidates() override { return SelectableGroup::CandidatesFor(*this); }
};

} // namespace gleanwick
