#include "ui/controls/hover_note.h"

#include "engine/canvas/element.h"
#include "engine/scene/scene_object.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

/// Between the control and its note.
constexpr float Gap = 10;

} // namespace

void HoverNote::OnAttach() {
    ElementEvents& events = Element::Of(Object()).Events();
    events.onEnter.Add(this, &HoverNote::Show);
    events.onSelect.Add(this, &HoverNote::Show);
    events.onExit.Add(this, &HoverNote::Hide);
    events.onDeselect.Add(this, &HoverNote::Hide);
    // The names that the parameters hold change with the language, also while the note is shown.
    BrinLoca::OnLanguageChanged().Add(this, [this] {
        if (IsShown() && beforeShowing) beforeShowing(*text);
    });
    SceneObject& built = Pill(Paragraph(term).FontSize(Theme::SmallTextSize).Bold().Centered().MaxLines(3).As(text))
                             .Named("HoverNote")
                             .Padding({20, 8})
                             .MaxWidth(460)
                             .Pivot({0.5f, 0})
                             .IgnoresPointer()
                             .MayOverlap()
                             .OnCanvas(CanvasOrder::Popups - 1)
                             .Hidden()
                             .Build(Object());
    note = Element::Of(built);
}

bool HoverNote::IsShown() const {
    return note && note->Object().IsActiveSelf();
}

void HoverNote::Show() {
    if (!note || !isOn) return;
    if (beforeShowing) beforeShowing(*text);
    note->Object().SetActive(true);
    const Rect control = Element::Of(Object()).ScreenRect();
    note->MoveToScreenPoint({control.Center().x, control.max.y + Gap});
    note->KeepOnScreen();
}

void HoverNote::Hide() {
    if (note) note->Object().SetActive(false);
}

void HoverNote::OnDisable() {
    Hide();
}

} // namespace gleanwick
