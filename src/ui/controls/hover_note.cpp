#include "ui/controls/hover_note.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/element.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

#include <array>
#include <optional>
#include <vector>

namespace gleanwick {
namespace {

/// Between the control and its note.
constexpr float Gap = 10;
/// Between the note and the texts and controls beside it.
constexpr float Clearance = 6;

/// The texts, the controls and the pictures kept clear of notes that a note beside `control` should leave readable
/// and in sight: those of its canvas, the control itself among them, without what holds the control.
void CollectObstacles(Element& element, const Rect& control, std::vector<Rect>& obstacles) {
    if (!element.Object().IsActiveInHierarchy()) return;
    const Rect rect = element.ScreenRect();
    const bool holdsControl = rect.Union(control) == rect && rect != control;
    const Selectable* selectable = element.Control();
    const bool isObstacle = element.Object().Get<Text>() || (selectable && selectable->IsInteractable()) ||
                            element.Object().Get<KeptClearOfNotes>();
    if (isObstacle && !holdsControl && !rect.IsEmpty()) obstacles.push_back(rect);
    for (const Handle<Element>& child : element.Children()) {
        if (child) CollectObstacles(*child, control, obstacles);
    }
}

/// How much of what the note should leave in sight it covers, or comes so near that it seems to touch.
float Covered(const Rect& note, const std::vector<Rect>& obstacles, float clearance) {
    float area = 0;
    for (const Rect& obstacle : obstacles) {
        const Rect both = note.Intersection(obstacle.Grown(clearance));
        if (!both.IsEmpty()) area += both.Width() * both.Height();
    }
    return area;
}

} // namespace

void HoverNote::OnAttach() {
    ElementEvents& events = Element::Of(Object()).Events();
    events.onEnter.Add(this, &HoverNote::Show);
    events.onSelect.Add(this, &HoverNote::Show);
    events.onExit.Add(this, &HoverNote::Hide);
    events.onDeselect.Add(this, &HoverNote::Hide);
    // The names that the parameters hold change with the language, also while the note is shown, and a note of
    // another length may have to stand elsewhere.
    BrinLoca::OnLanguageChanged().Add(this, [this] {
        if (IsShown()) Show();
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
    if (beforeShowing) {
        beforeShowing(*text);
    } else {
        text->Retranslate();
    }
    note->Object().SetActive(true);
    Element& own = Element::Of(Object());
    const Rect control = own.ScreenRect();
    std::vector<Rect> obstacles;
    if (CanvasRoot* root = own.Root()) CollectObstacles(root->RootElement(), control, obstacles);

    // Above the control, else below, right or left of it: the first place that covers no text nor control, or the
    // one that covers least. The note stands on its bottom middle.
    const Vec2 above{control.Center().x, control.max.y + Gap};
    note->MoveToScreenPoint(above);
    const Vec2 size = note->ScreenRect().Size();
    const float clearance = Clearance * size.x / std::max(note->Size().x, 1.f);
    const std::array places{
        above,
        Vec2{control.Center().x, control.min.y - Gap - size.y},
        Vec2{control.max.x + Gap + size.x / 2, control.Center().y - size.y / 2},
        Vec2{control.min.x - Gap - size.x / 2, control.Center().y - size.y / 2},
    };
    std::optional<std::pair<float, Vec2>> best;
    for (const Vec2 place : places) {
        note->MoveToScreenPoint(place);
        note->KeepOnScreen();
        const float covered = Covered(note->ScreenRect(), obstacles, clearance);
        if (!best || covered < best->first) best = {covered, place};
        if (covered == 0) break;
    }
    note->MoveToScreenPoint(best->second);
    note->KeepOnScreen();
}

void HoverNote::Hide() {
    if (note) note->Object().SetActive(false);
}

void HoverNote::OnDisable() {
    Hide();
}

} // namespace gleanwick
