#pragma once

#include "engine/canvas/slider.h"
#include "ui/controls/selectable_group.h"

namespace gleanwick {

/// A slider that the right stick moves while it is selected.
class BrindlewoodSlider : public Slider, public IGroupSelectable {
public:
    Event<> onSelectEvent;
    Event<> onDeselectEvent;

    bool CanSelectedBy(const SelectableGroup& /*group*/) const override { return true; }
    void OnSelect() override;
    void OnDeselect() override { onDeselectEvent.Raise(); }

protected:
    bool JumpsToPress() const override;
    std::vector<Selectable*> NavigationCandidates() override { return SelectableGroup::CandidatesFor(*this); }
    void Update() override;
};

} // namespace gleanwick
