#pragma once

#include "engine/canvas/push_button.h"
#include "ui/controls/selectable_group.h"

#include <optional>
#include <string>

namespace gleanwick {

class GroupButton;

/// A button that keeps itself in view when a gamepad selects it, and that its button group remembers.
class BrindlewoodButton : public PushButton {
public:
    Event<> onSelectEvent;
    std::string buttonGroupID;

    /// The group's button that was selected last, if it still exists and is active.
    static BrindlewoodButton* GetLastUsedByGroupID(const std::string& groupID);
    /// The same whether active or not; without one, `fallback` is remembered and answered.
    static BrindlewoodButton& GetLastUsedByGroupID(const std::string& groupID, GroupButton& fallback);

    /// Marks it as the open tab or the entry that is shown.
    void SetChosen(bool chosen);
    bool IsChosen() const { return unchosenColors.has_value(); }

    void OnSelect() override;

private:
    struct Colors {
        Color fill;
        Color outline;
    };

    std::optional<Colors> unchosenColors;
};

/// The button of every screen: its directional search stays inside the `SelectableGroup` around it, if there is one.
class GroupButton : public BrindlewoodButton, public IGroupSelectable {
public:
    Handle<SelectableGroup> limitToGroup;
    bool ignoreOnGamepad = false;

    bool CanSelectedBy(const SelectableGroup& group) const override;

protected:
    std::vector<Selectable*> NavigationCandidates() override { return SelectableGroup::CandidatesFor(*this); }
};

} // namespace gleanwick
