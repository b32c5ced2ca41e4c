/*
 * Shows the chosen option in a caption and, on a click or submit, opens a list of the options on a
 * canvas of its own. `Show` builds that canvas anew, links its rows for navigation and selects the
 * current one; a click on a row runs `Hide` and then `SetValue`. The dropdowns share `expanded`,
 * through which opening one closes another.
 */
#include "engine/canvas/dropdown.h"

#include "engine/base/run_local.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/plate.h"
#include "engine/canvas/push_button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/canvas/transition.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

constexpr int ListOrder = 900;
constexpr float ListMaxHeight = 420;
constexpr float ListDistance = 6;

// The dropdown that was opened last. `Hide` does not clear it, so ask `IsExpanded` as well before
// taking its list for open.
RunLocal<Handle<Dropdown>> expanded;

} // namespace

void Dropdown::OnAttach() {
    Selectable::OnAttach();
    GetElement().Events().onClick.Add(this, &Dropdown::Show);
}

// By the time `Hide` runs the dropdown is no longer active and enabled, so it does not take the
// selection back.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

// The open list goes first, since its rows were built from the old options. The value is then
// clamped without an event: 4 becomes 2 when only three options are left.
void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Hide();
    options = std::move(newOptions);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (Text* caption = Object().GetInChildren<Text>(); caption && !options.empty()) {
        ShowOption(*caption, options[static_cast<size_t>(value)]);
    }
}

// Compares after clamping: with three options and the value at 2, setting 7 raises nothing.
void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::ShowOption(Text& text, const std::string& option) {
    text.SetText(option);
}

void Dropdown::Show() {
    if (list || options.empty() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Must come before `expanded` is overwritten, or the list open elsewhere could no longer be
    // found through it.
    HideAny();
    *expanded = this;

    // The list's canvas covers the screen, so that a click anywhere else closes it.
    std::vector<Selectable*> rows;
    list = &Object().Instantiate("List", [&](SceneObject& cover) {
        const Canvas* below = Object().GetInParents<Canvas>();
        Canvas& canvas = cover.Add<Canvas>(ListOrder);
        // Zoom is the dropdown's pixels per unit over those of the new canvas: 3 against 2 gives
        // 1.5.
        canvas.matchWidthOrHeight = below ? below->matchWidthOrHeight : std::nullopt;
        // As large as the dropdown is shown, whatever has enlarged that.
        canvas.zoom = GetElement().LocalToScreen().xAxis.Length() / canvas.ScaleFactor();
        Element::Of(cover).Events().onClick.Add(this, &Dropdown::Hide);
        SceneObject& column = AddListPanel(cover);
        for (int i = 0; i < std::ssize(options); ++i)
            rows.push_back(&AddRow(column, i));
    });
    // Links neighbours both ways. The first row gets no link upwards and the last none downwards.
    for (size_t i = 1; i < rows.size(); ++i) {
        rows[i]->navigation.selectOnUp = rows[i - 1];
        rows[i - 1]->navigation.selectOnDown = rows[i];
    }
    // Has to be read before a row takes the selection; `Hide` uses it to decide whether to take it
    // back.
    hadSelection = IsSelected();
    rows[static_cast<size_t>(value)]->Select();
    // Waits until the rows exist, because the panel's size depends on them.
    list->GetInChildren<Plate>()->GetElement().KeepOnScreen();
    OnListShown();
}

SceneObject& Dropdown::AddListPanel(SceneObject& cover) {
    // The dropdown's rectangle in the cover's units. If it spans (100, 200) to (300, 240), the
    // panel hangs from (200, 194) and is at least 200 wide.
    const Rect own = GetElement().RectIn(Element::Of(cover));
    SceneObject& panel = cover.AddChild("Panel");
    panel.Add<Plate>(Palette::Cream, PlateShape::Control());
    panel.Add<Transition>(Entrance::Pop);
    Layout& place = Element::Of(panel).EditLayout();
    place.isAnchored = true;
    place.anchorMin = place.anchorMax = Anchors::BottomLeft;
    place.pivot = Anchors::Top;
    place.anchoredPosition = {own.Center().x, own.min.y - ListDistance};
    place.minSize.x = own.Width();
    place.maxSize.y = ListMaxHeight;
    place.padding = 4;

    SceneObject& window = panel.AddChild("Scroll");
    window.Add<ScrollView>();
    SceneObject& column = window.AddChild("Rows");
    Layout& rows = Element::Of(column).EditLayout();
    rows.flow = Flow::Column;
    rows.padding = Theme::FocusReach + 1;
    rows.gap = {0, Theme::SmallGap};
    return column;
}

Selectable& Dropdown::AddRow(SceneObject& rows, int index) {
    SceneObject& row = rows.AddChild("Option" + std::to_string(index));
    row.Add<Plate>(index == value ? Theme::Primary : Palette::Paper, PlateShape::Flat(12));
    Layout& layout = Element::Of(row).EditLayout();
    layout.padding = {16, 8};
    layout.minSize.y = GetElement().Size().y;
    Text& text = row.Add<Text>();
    text.SetBold(true);
    ShowOption(text, options[static_cast<size_t>(index)]);

    PushButton& button = row.Add<PushButton>();
    button.navigation.mode = NavigationMode::Explicit;
    // The list is closed and the selection given back before listeners of `onValueChanged` run.
    button.onClick.Add(this, [this, index] {
        Hide();
        SetValue(index);
    });
    // Also answers the selection made in `Show`, so a long list opens at the current choice.
    button.GetElement().Events().onSelect.Add(
        &button, [&row] { row.GetInParents<ScrollView>()->ScrollIntoView(Element::Of(row)); });
    return button;
}

void Dropdown::Hide() {
    if (!list) return;
    list->Destroy();
    if (hadSelection && IsActiveAndEnabled()) Select();
    OnListHidden();
}

bool Dropdown::HideAny() {
    const bool isOpen = *expanded && (*expanded)->IsExpanded();
    if (isOpen) (*expanded)->Hide();
    return isOpen;
}

void Dropdown::DrawOverChildren(Painter& painter, const Rect& area) {
    // An arrow of three points, 32 units in from the right edge. With y up, a rise of 5 puts its
    // tip below the ends, and -5 turns it upwards.
    const Vec2 centre{area.max.x - 32, area.Center().y + Theme::ControlLip / 2};
    const float rise = IsExpanded() ? -5 : 5;
    painter.Stroke({centre + Vec2{-10, rise}, centre + Vec2{0, -rise}, centre + Vec2{10, rise}}, 5, Palette::Ink);
}

} // namespace gleanwick
