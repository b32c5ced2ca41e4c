#pragma once

#include "engine/canvas/element_events.h"
#include "engine/canvas/layout.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace gleanwick {

class CanvasRoot;
class DrawList;
class Graphic;
class OnePicture;
class Selectable;
struct Painter;

/// Gives an object a rectangle on a canvas. Children are drawn after their parent, in order.
///
/// The layout decides the rectangle and never touches the object's own position, scale and rotation: those apply on top
/// of it, about the pivot, so animating them costs no layout. Objects without an element are looked through.
class Element : public Component {
public:
    /// Opacity of the element and everything below it.
    float alpha = 1;
    /// Off disables every control below it.
    bool interactable = true;
    /// Whether the pointer stops at its rectangle. Panels, controls and whatever listens to the pointer do.
    bool blocksPointer = false;
    /// Lets the pointer pass through the element and everything below it.
    bool ignoresPointer = false;
    /// How far beyond its rectangle it still takes the pointer.
    Insets hitPadding;
    bool clipsChildren = false;
    /// Tells `FindLayoutFaults` that it and its children may lie over others, or off the screen, on purpose.
    bool mayOverlap = false;
    /// Draws it and its children as one picture at whole pixels, made again only when they draw differently: for a
    /// large group that moves as a whole. See `OnePicture`.
    bool isDrawnAsOnePicture = false;
    /// It and its children move slowly, as the clouds do, on the beat alone. See `DrawList::SetAmbient`.
    bool isAmbient = false;

    /// The object's element, added if it has none.
    static Element& Of(SceneObject& object);

    const Layout& GetLayout() const { return layout; }
    /// For changing it; the canvas is laid out again before it is next used.
    Layout& EditLayout();
    void MarkLayoutDirty();
    /// Lays its canvas out now, if anything changed. Everything here that answers a place or a size does so first.
    void UpdateLayout();

    Vec2 AnchoredPosition() const { return layout.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// Anchors the element with its pivot on a screen point.
    void MoveToScreenPoint(Vec2 pixel);
    /// Shifts an anchored element just far enough to lie on the screen.
    void KeepOnScreen();

    Vec2 Size();
    /// In its parent's space, which has its origin at the bottom left.
    Rect Frame();
    Affine LocalToScreen();
    Rect ScreenRect();
    /// The part of `ScreenRect` that no scroll view cuts off.
    Rect VisibleScreenRect();
    /// Its rectangle in another element's space.
    Rect RectIn(Element& other);

    /// How far the children are shifted: right and down from the top left. Scroll views set it.
    Vec2 scrollOffset;
    /// By how much the children are larger than the room for them.
    Vec2 Overflow();
    /// The same without laying out first, for a graphic that is being arranged or drawn.
    Vec2 LaidOutOverflow() const { return overflow; }

    /// Asking for them makes the element stop the pointer.
    ElementEvents& Events();
    const ElementEvents* EventsIfAny() const { return events.get(); }

    /// The nearest element above it on the same canvas.
    Element* Parent() const;
    /// The shown elements directly below it, as last laid out.
    const std::vector<Handle<Element>>& Children() const { return children; }
    /// True for the element itself too.
    bool IsWithin(const Element& ancestor) const;
    CanvasRoot* Root() const;
    Selectable* Control() const;
    /// False when it or an ancestor is not `interactable`.
    bool AllowsInteraction() const;

    /// Draws it and its children; the painter is in the parent's space.
    void Draw(Painter painter);
    /// Draws it where it was last laid out, although it is inactive.
    void DrawAlone(DrawList& list);
    /// Adds the elements that stop the pointer at a point of the parent's space, front to back.
    void CollectHits(Vec2 point, std::vector<Element*>& hits);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class CanvasRoot;
    friend class LayoutSolver;
    friend class Selectable;

    /// What the solver keeps between layouts.
    struct Measures {
        bool isValid = false;
        float minWidth = 0;
        float preferredWidth = 0;
        bool givesWayInHeight = false;
        float heightWasFor = -1;
        float height = 0;
    };

    Affine LocalToParent() const;
    Affine ChildrenToLocal() const;
    Affine LaidOutToScreen() const;
    Rect ClipRect() const;
    void CollectParts();
    void CollectChildren(const SceneObject& object);
    void DrawInPlace(Painter painter);

    Layout layout;
    Measures measures;
    bool needsArranging = true;
    Rect frame;
    Rect contentRect;
    Vec2 overflow;
    Handle<Element> listedIn;
    std::vector<Handle<Element>> children;
    std::vector<Handle<Graphic>> graphics;
    Handle<Selectable> control;
    CanvasRoot* root = nullptr;
    Vec2 solvedForRoom;
    std::unique_ptr<ElementEvents> events;
    std::shared_ptr<OnePicture> onePicture;
};

} // namespace gleanwick
