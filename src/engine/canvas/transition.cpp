/*
 * Times an element's entrance and exit by two stamps, `enteredAt` and `leftAt`, which enabling and
 * disabling write. `Presence` turns the stamp that fits `isLeaving` into a value from 0 to 1, and
 * `Prepare` applies it to the painter as opacity, shift and scale. So that a disabled element can
 * still fade, `OnDisable` puts a `Farewell` into the persistent scene, which draws it until its
 * presence reaches 0 or it is enabled again.
 */
#include "engine/canvas/transition.h"

#include "engine/base/easing.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace gleanwick {
namespace {

constexpr float PopFrom = 0.88f;
constexpr float SlideDistance = 90;

/// Transitions that began before this moment are over.
RunLocal<std::optional<double>> finishedAt;

Vec2 SlideStart(Entrance entrance) {
    switch (entrance) {
    case Entrance::FromLeft: return {-SlideDistance, 0};
    case Entrance::FromRight: return {SlideDistance, 0};
    case Entrance::FromTop: return {0, SlideDistance};
    case Entrance::FromBottom: return {0, -SlideDistance};
    default: return {};
    }
}

} // namespace

/// Goes on drawing an element that was deactivated, perhaps together with its canvas, until it has faded.
class Transition::Farewell : public ScreenRenderer {
public:
    Farewell(Transition& transition, int order) : transition(transition) { overlayOrder = order; }

protected:
    void Update() override {
        if (!IsNeeded()) Object().Destroy();
    }

    void Draw(DrawList& list) override {
        // Nested transitions that leave together can each have a farewell. Only the outermost
        // draws, or the inner ones would be painted twice.
        if (IsNeeded() && transition->IsOutermost()) transition->GetElement().DrawAlone(list);
    }

private:
    bool IsNeeded() const { return transition && transition->isLeaving && transition->Presence() > 0; }

    Handle<Transition> transition;
};

// This also ends what began at this very moment, since `Presence` compares with <=. Whatever
// begins later runs as usual.
void Transition::FinishAll() {
    *finishedAt = Time::SinceStart();
}

void Transition::OnEnable() {
    Graphic::OnEnable();
    // Switched off and on again before a frame showed it: nothing has changed for the player.
    const bool onlyBlinked = isLeaving && leftAt == Time::SinceStart();
    isLeaving = false;
    if (!onlyBlinked) enteredAt = Time::SinceStart();
}

void Transition::OnDisable() {
    Graphic::OnDisable();
    isLeaving = true;
    leftAt = Time::SinceStart();
    const CanvasRoot* canvas = GetElement().Root();
    // The initial `lastDrawnFrame` of -2 fails this test even in frame 0, where the limit is -1,
    // so an element that was never drawn gets no farewell.
    const bool wasOnScreen = lastDrawnFrame >= Time::FrameCount() - 1 && canvas && canvas->Room() != Vec2{};
    if (wasOnScreen && !Object().IsBeingDestroyed()) {
        Scenes::Persistent().AddChild("Farewell").Add<Farewell>(*this, canvas->Order());
    }
}

float Transition::Presence() const {
    const double changedAt = isLeaving ? leftAt : enteredAt;
    const bool isOver = *finishedAt && changedAt <= **finishedAt;
    const float duration = isLeaving ? Theme::LeaveSeconds : Theme::AppearSeconds;
    const float progress = isOver ? 1 : Clamp01(static_cast<float>(Time::SinceStart() - changedAt) / duration);
    return isLeaving ? 1 - progress : progress;
}

bool Transition::IsOutermost() const {
    for (const Element* above = GetElement().Parent(); above; above = above->Parent()) {
        const Transition* outer = above->Object().Get<Transition>();
        if (outer && outer->isLeaving && outer->leftAt == leftAt) return false;
    }
    return true;
}

void Transition::Prepare(Painter& painter, const Rect& area) {
    if (!isLeaving) lastDrawnFrame = Time::FrameCount();
    const float presence = Presence();
    // What comes or leaves is drawn as it was in the frame that it began, and changes from the next one on.
    if (isLeaving || presence < 1) Screen::StepsIn(0);
    if (presence >= 1) return;
    // Halfway in, a presence of 0.5 is eased to 1 - 0.5 * 0.5 * 0.5 = 0.875, so a slide has 90 *
    // 0.125 = 11.25 left to go.
    const float eased = EasingUtility::EaseFromFunction(presence, EasingMode::EaseOutCubic);
    painter.alpha *= isLeaving ? presence : eased;
    painter.Move(SlideStart(entrance) * (1 - eased));
    if (entrance == Entrance::Pop) {
        // EaseOutBack passes 1 before it settles, so a pop briefly grows beyond full size, which a
        // clamped lerp would cut off.
        const float growth = isLeaving ? eased : EasingUtility::EaseFromFunction(presence, EasingMode::EaseOutBack);
        painter.ScaleAbout(area.Size() * GetElement().GetLayout().pivot, LerpUnclamped(PopFrom, 1.0f, growth));
    }
}

} // namespace gleanwick
