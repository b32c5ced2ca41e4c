/*
 * Walks the elements of the shown canvases, parents before children, and reports what a player
 * would see as broken. Visit checks room and spilling on the way and has Note record each visible
 * text, control and ground in `shown`. FindOverlaps then compares the recorded pairs, taking a
 * later entry as drawn above an earlier one. One Inspection serves all canvases, so overlaps
 * between canvases are found too, and FindOverlaps has to wait until the last canvas has been
 * visited.
 */
#include "engine/canvas/layout_faults.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/plate.h"
#include "engine/canvas/text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

namespace gleanwick {
namespace {

constexpr float Tolerance = 1.5f;

// The intersection equals `inner` only if nothing of it lies outside the grown `outer`, so a child
// may stick out by up to the tolerance.
bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Grown(Tolerance).Intersection(inner) == inner;
}

class Inspection {
public:
    std::vector<std::string> faults;

    void Visit(Element& element, bool isExempt, bool passesPointer) {
        // Returning here leaves out the whole subtree, not just this element.
        if (element.alpha <= 0) return;
        // Both flags pass down: once an ancestor sets one, it holds for everything below it.
        isExempt = isExempt || element.mayOverlap;
        passesPointer = passesPointer || element.ignoresPointer;
        const Text* text = element.Object().Get<Text>();
        // From here on a text that shows nothing counts as no text, so it is neither reported nor
        // noted.
        if (text && (!text->IsEnabled() || text->GetText().empty() || text->GetColor().a <= 0)) text = nullptr;
        if (text && !text->Fits()) Report(element, fmt::format("has no room for \"{}\"", text->GetText()));
        Note(element, text, isExempt, passesPointer);

        const Rect own{{}, element.Size()};
        for (const auto& child : element.Children()) {
            const bool mayLeave = element.clipsChildren || child->mayOverlap || child->GetLayout().isAnchored;
            if (!mayLeave && !Encloses(own, child->Frame())) Report(*child, "spills out of its parent");
            Visit(*child, isExempt, passesPointer);
        }
    }

    void FindOverlaps() {
        for (size_t lower = 0; lower < shown.size(); ++lower) {
            if (!shown[lower].mustBeClear) continue;
            for (size_t upper = lower + 1; upper < shown.size(); ++upper) {
                // The upper one counts as a ground here, so a text with a ground of its own that
                // hides the lower one is no collision. The next branch stops at `upper - 1`, since
                // a ground would otherwise excuse itself.
                if (shown[upper].mustBeClear && Collide(lower, upper, upper)) {
                    Report(*shown[upper].element, "lies on " + shown[lower].element->Object().Path());
                } else if (shown[upper].hidesLive && Cuts(upper, lower) && Collide(lower, upper, upper - 1)) {
                    Report(*shown[upper].element, "hides " + shown[lower].element->Object().Path());
                }
            }
        }
    }

private:
    struct Shown {
        Element* element;
        Rect rect;
        bool mustBeClear; ///< A text or a control.
        bool covers;      ///< A ground that hides what is below it.
        /// A ground that lets the pointer through, so that what it hides can still be clicked.
        bool hidesLive;
    };

    void Note(Element& element, const Text* text, bool isExempt, bool passesPointer) {
        const bool isControl = element.Control() != nullptr;
        const bool covers = !isControl && (element.blocksPointer || element.Object().Get<Plate>());
        if (!isControl && !text && !covers) return;
        Rect rect = element.VisibleScreenRect();
        // A bare text counts only where its ink is, so the blank part of its box may touch others.
        if (text && !isControl && !covers) rect = rect.Intersection(element.LocalToScreen().Bounds(text->InkRect()));
        if (rect.IsEmpty()) return;
        const bool mustBeClear = (isControl || text) && !isExempt;
        if (mustBeClear && !Encloses({{}, Screen::Size().ToVec2()}, rect)) Report(element, "is off the screen");
        shown.push_back({&element, rect, mustBeClear, covers, covers && passesPointer && !isExempt});
    }

    /// A see-through ground may hide a whole text on purpose, but no part of one and nothing that can be clicked.
    bool Cuts(size_t ground, size_t below) const {
        // A text of 0 to 50 under a ground of 0 to 40 is cut; under one of 0 to 60 it is wholly
        // hidden and passes.
        return shown[below].element->Control() || !Encloses(shown[ground].rect, shown[below].rect);
    }

    /// Whether the two meet where no ground drawn after the lower one, up to `lastGround`, hides the lower one.
    bool Collide(size_t lower, size_t upper, size_t lastGround) const {
        const Element& below = *shown[lower].element;
        const Rect common = shown[lower].rect.Intersection(shown[upper].rect).Grown(-Tolerance);
        // What stands inside the lower element, such as the label of a button, belongs there.
        if (common.IsEmpty() || shown[upper].element->IsWithin(below)) return false;
        for (size_t between = lower + 1; between <= lastGround; ++between) {
            const Shown& ground = shown[between];
            // Only the centre of the common area is tested, so a ground over that point counts as
            // hiding all of it.
            if (ground.covers && !ground.element->IsWithin(below) && ground.rect.Contains(common.Center()))
                return false;
        }
        return true;
    }

    void Report(const Element& element, const std::string& fault) {
        faults.push_back(element.Object().Path() + " " + fault);
    }

    std::vector<Shown> shown;
};

} // namespace

std::vector<std::string> FindLayoutFaults() {
    Inspection inspection;
    for (const CanvasRoot* canvas : CanvasRoot::All()) {
        if (!canvas->IsShown() || canvas->Room() == Vec2{}) continue;
        // Visit reads frames and sizes, so the layout has to be up to date first.
        canvas->RootElement().UpdateLayout();
        inspection.Visit(canvas->RootElement(), false, false);
    }
    inspection.FindOverlaps();
    return inspection.faults;
}

} // namespace gleanwick
