/*
 * Remembers the last selected button of each group and recolours buttons that are marked as
 * chosen. `OnSelect` writes the shared map, which both lookups read by group ID.
 */
#include "ui/controls/brindlewood_button.h"

#include "engine/base/run_local.h"
#include "engine/canvas/plate.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "ui/controls/brindlewood_scroll_rect.h"

#include <map>

namespace gleanwick {
namespace {

RunLocal<std::map<std::string, Handle<BrindlewoodButton>>> lastSelectedButton;

} // namespace

BrindlewoodButton* BrindlewoodButton::GetLastUsedByGroupID(const std::string& groupID) {
    // An inactive button is not answered but stays remembered, so it is found again once it is
    // active.
    BrindlewoodButton* button = (*lastSelectedButton)[groupID].Get();
    return button && button->Object().IsActiveInHierarchy() ? button : nullptr;
}

BrindlewoodButton& BrindlewoodButton::GetLastUsedByGroupID(const std::string& groupID, GroupButton& fallback) {
    Handle<BrindlewoodButton>& button = (*lastSelectedButton)[groupID];
    if (!button) button = &fallback;
    return *button;
}

void BrindlewoodButton::SetChosen(bool chosen) {
    Plate* plate = Object().Get<Plate>();
    // Marking twice must do nothing: a second pass would save the chosen colours as the ones to
    // restore.
    if (!plate || chosen == IsChosen()) return;
    // Copied before `unchosenColors` is overwritten below. The check above ensures that it holds a
    // value when the mark is removed.
    const Colors shown = chosen ? Colors{Theme::Primary, Palette::Ink} : *unchosenColors;
    unchosenColors = chosen ? std::optional(Colors{plate->color, plate->outlineColor}) : std::nullopt;
    plate->color = shown.fill;
    plate->outlineColor = shown.outline;
}

void BrindlewoodButton::OnSelect() {
    BrindlewoodScrollRect::KeepInView(*this);
    (*lastSelectedButton)[buttonGroupID] = this;
    onSelectEvent.Raise();
}

bool GroupButton::CanSelectedBy(const SelectableGroup& group) const {
    return !(ignoreOnGamepad && BrinInput::IsGamePad()) && (!limitToGroup || limitToGroup == &group);
}

} // namespace gleanwick
