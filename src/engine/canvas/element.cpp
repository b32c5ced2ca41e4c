/*
 * Keeps an element's place in the canvas tree and turns its layout into rectangles, screen
 * transforms, drawing and pointer hits. A change marks the element and its ancestors dirty; the
 * next question about a place or size climbs to the topmost element, which has the whole tree
 * solved if needed. Drawing and hit tests then walk the stored `graphics` and `children`, in
 * opposite orders, and lay nothing out themselves, so they rely on a layout done before.
 */
#include "engine/canvas/element.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_solver.h"
#include "engine/canvas/one_picture.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/selectable.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

// Badges, focus rings and captions stand out a little beyond their element.
constexpr float CullingMargin = 120;

} // namespace

Element& Element::Of(SceneObject& object) {
    Element* element = object.Get<Element>();
    return element ? *element : object.Add<Element>();
}

// The tree.

Element* Element::Parent() const {
    // A canvas root has no parent, even when its object lies below another element. This ends each
    // climb through `Parent` at the canvas's edge, so neither dirt nor `interactable` crosses it.
    const SceneObject* above = root ? nullptr : Object().Parent();
    return above ? above->GetInParents<Element>() : nullptr;
}

bool Element::IsWithin(const Element& ancestor) const {
    // Asks the object tree rather than `Parent`, so elements of a nested canvas count as within
    // too.
    return Object().IsInside(ancestor.Object());
}

CanvasRoot* Element::Root() const {
    const Element* parent = Parent();
    return parent ? parent->Root() : root;
}

Selectable* Element::Control() const {
    return control.Get();
}

bool Element::AllowsInteraction() const {
    const Element* parent = Parent();
    return interactable && (!parent || parent->AllowsInteraction());
}

// `blocksPointer` is set only when the events are first made, so switching it off afterwards holds
// through later calls.
ElementEvents& Element::Events() {
    if (!events) {
        events = std::make_unique<ElementEvents>();
        blocksPointer = true;
    }
    return *events;
}

void Element::OnEnable() {
    MarkLayoutDirty();
}

void Element::OnDisable() {
    MarkLayoutDirty();
}

void Element::OnParentChanged() {
    // The parent that last listed this element must drop it from its children, and the climb from
    // the new place no longer passes there. The second call marks the new ancestors.
    if (listedIn) listedIn->MarkLayoutDirty();
    MarkLayoutDirty();
}

void Element::OnChildrenChanged() {
    MarkLayoutDirty();
}

// Rebuilds the lists that drawing and hit tests use. The order of components and of child objects
// becomes the drawing order; disabled graphics are left out.
void Element::CollectParts() {
    graphics.clear();
    for (const auto& component : Object().Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            graphics.emplace_back(graphic);
        }
    }
    children.clear();
    CollectChildren(Object());
}

void Element::CollectChildren(const SceneObject& object) {
    for (const SceneObject* child : object.Children()) {
        // Leaves out everything below an inactive object as well, since the walk does not go into
        // it.
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        // An object without an element passes its children on as if they were direct ones. A
        // nested canvas root is not listed.
        if (Element* element = child->Get<Element>(); !element) {
            CollectChildren(*child);
        } else if (!element->root) {
            element->listedIn = this;
            children.emplace_back(element);
        }
    }
}

// Layout.

Layout& Element::EditLayout() {
    MarkLayoutDirty();
    return layout;
}

// Climbs the whole way because an ancestor's size may depend on this one and `UpdateLayout` looks
// only at the topmost flag. Siblings keep their measures.
void Element::MarkLayoutDirty() {
    for (Element* element = this; element; element = element->Parent()) {
        element->measures.isValid = false;
        element->needsArranging = true;
    }
}

void Element::UpdateLayout() {
    if (Element* parent = Parent()) return parent->UpdateLayout();
    const Vec2 room = root ? root->Room() : Theme::ReferenceSize;
    // A change of room, such as a resized screen, calls for a new layout even when no element is
    // dirty.
    if (!needsArranging && room == solvedForRoom) return;
    solvedForRoom = room;
    LayoutSolver::Solve(*this, room);
}

void Element::SetAnchoredPosition(Vec2 position) {
    // An unchanged position is dropped here, as `EditLayout` would mark the layout dirty
    // regardless.
    if (position != layout.anchoredPosition) EditLayout().anchoredPosition = position;
}

void Element::MoveToScreenPoint(Vec2 pixel) {
    if (!layout.isAnchored) EditLayout().isAnchored = true;
    // Taking the element's own step off its screen transform leaves the parent's, scrolling
    // included.
    const Affine parentToScreen = LocalToScreen() * LocalToParent().Inverse();
    const Vec2 pivot = frame.min + frame.Size() * layout.pivot;
    // Moves by the difference, so the anchors need not be known: with the pivot at (50, 40) and
    // the target at (80, 60) in the parent, (30, 20) is added.
    SetAnchoredPosition(layout.anchoredPosition + parentToScreen.Inverse().Point(pixel) - pivot);
}

void Element::KeepOnScreen() {
    const Rect rect = ScreenRect();
    // How far the lower left corner may go. On a screen 1920 wide, an element 300 wide at 1700 has
    // room up to 1620 and is shifted by -80.
    const Vec2 room = Screen::Size().ToVec2() - rect.Size();
    const Vec2 shift = Vec2{Clamp(rect.min.x, 0.0f, room.x), Clamp(rect.min.y, 0.0f, room.y)} - rect.min;
    if (shift != Vec2{}) MoveToScreenPoint(LocalToScreen().Point(frame.Size() * layout.pivot) + shift);
}

Vec2 Element::Size() {
    return Frame().Size();
}

Rect Element::Frame() {
    UpdateLayout();
    return frame;
}

Vec2 Element::Overflow() {
    UpdateLayout();
    return overflow;
}

// Spaces.

Affine Element::LocalToParent() const {
    // The transform of a world canvas's object already reaches it through the camera.
    if (root && root->Room() == Vec2{}) return {.origin = frame.min};
    const SceneObject& object = Object();
    const Vec2 pivot = frame.Size() * layout.pivot;
    // Rotation and scale act about the pivot, and the next line moves the origin back to the lower
    // left corner. A 100 by 40 frame at (10, 10) with a central pivot and scale 2 gets its origin
    // at (-40, -10), and its centre stays at (60, 30).
    Affine map = Affine::From(frame.min + pivot + object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    map.origin = map.Point(-pivot);
    return map;
}

Affine Element::ChildrenToLocal() const {
    // Clamped on reading, so an offset of 250 with an overflow of 200 shifts by 200. The signs
    // differ because y points up: scrolling down moves the children up.
    return {.origin = {-Clamp(scrollOffset.x, 0.0f, overflow.x), Clamp(scrollOffset.y, 0.0f, overflow.y)}};
}

// Does not lay out, so the caller must have done so.
Affine Element::LaidOutToScreen() const {
    if (const Element* parent = Parent())
        return parent->LaidOutToScreen() * parent->ChildrenToLocal() * LocalToParent();
    return root ? root->RoomToScreen() * LocalToParent() : LocalToParent();
}

Affine Element::LocalToScreen() {
    UpdateLayout();
    return LaidOutToScreen();
}

Rect Element::ScreenRect() {
    const Affine toScreen = LocalToScreen();
    // For a rotated element this is the upright box around it.
    return toScreen.Bounds({{}, frame.Size()});
}

Rect Element::ClipRect() const {
    return layout.scrollsX || layout.scrollsY ? contentRect : Rect{{}, frame.Size()};
}

Rect Element::VisibleScreenRect() {
    Rect rect = ScreenRect();
    // Only ancestors that clip cut anything off; the result is empty when the element is scrolled
    // out of view.
    for (const Element* above = Parent(); above; above = above->Parent()) {
        if (above->clipsChildren) rect = rect.Intersection(above->LaidOutToScreen().Bounds(above->ClipRect()));
    }
    return rect;
}

// Goes by way of the screen, so the two may be on different canvases.
Rect Element::RectIn(Element& other) {
    const Affine toOther = other.LocalToScreen().Inverse() * LocalToScreen();
    return toOther.Bounds({{}, frame.Size()});
}

// Drawing and hitting.

void Element::Draw(Painter painter) {
    painter.alpha *= alpha;
    if (painter.alpha <= 0) return;
    painter.transform = painter.transform * LocalToParent();
    if (!interactable) painter.dimness = 1;
    // The painter is a copy, but its list is shared with whatever is drawn next, so the flag has
    // to be put back at the end.
    const bool wasAmbient = painter.list.IsAmbient();
    if (isAmbient) painter.list.SetAmbient(true);
    if (!isDrawnAsOnePicture) {
        onePicture.reset();
        DrawInPlace(painter);
    } else {
        painter.transform.origin = {std::round(painter.transform.origin.x), std::round(painter.transform.origin.y)};
        if (!onePicture) onePicture = std::make_shared<OnePicture>();
        // Falls back to drawing directly when the picture cannot be used.
        if (!onePicture->Draw(painter, [this](const Painter& inside) { DrawInPlace(inside); })) DrawInPlace(painter);
    }
    painter.list.SetAmbient(wasAmbient);
}

void Element::DrawInPlace(Painter painter) {
    const Rect area{{}, frame.Size()};

    // A separate pass, so that a change to the painter reaches every graphic here, and the
    // children through the copy made below.
    for (const auto& graphic : graphics)
        graphic->Prepare(painter, area);
    for (const auto& graphic : graphics)
        graphic->Draw(painter, area, contentRect);

    if (clipsChildren) painter.list.PushClip(painter.transform.Bounds(ClipRect()));
    Painter inside = painter;
    inside.transform = painter.transform * ChildrenToLocal();
    for (const auto& child : children) {
        // Skips a child with everything below it once its frame and the margin are out of view.
        // The test needs a clip from further up, so this element's own clip does not count, and
        // anchored children are always drawn.
        const bool isScrolledAway = painter.isClipped && !child->layout.isAnchored &&
                                    !inside.List().IsVisible(child->frame.Grown(CullingMargin));
        inside.isClipped = painter.isClipped || clipsChildren;
        if (!isScrolledAway) child->Draw(inside);
    }
    // Ends before `DrawOverChildren`, so what is drawn there is not cut off by this element.
    if (clipsChildren) painter.list.PopClip();

    for (const auto& graphic : graphics)
        graphic->DrawOverChildren(painter, area);
}

void Element::DrawAlone(DrawList& list) {
    LayoutSolver::SolveInPlace(*this);
    // `Draw` applies `LocalToParent` itself, so it is taken off here first.
    Draw({list, LaidOutToScreen() * LocalToParent().Inverse()});
}

void Element::CollectHits(Vec2 point, std::vector<Element*>& hits) {
    const Affine toParent = LocalToParent();
    // An element scaled to zero has no inverse transform and cannot be hit.
    if (ignoresPointer || toParent.Determinant() == 0) return;
    const Vec2 local = toParent.Inverse().Point(point);
    if (!clipsChildren || ClipRect().Contains(local)) {
        const Vec2 inside = local - ChildrenToLocal().origin;
        // Backwards, since the child drawn last lies in front; the element itself follows its
        // children.
        for (size_t i = children.size(); i-- > 0;)
            children[i]->CollectHits(inside, hits);
    }
    if (blocksPointer && hitPadding.Grow({{}, frame.Size()}).Contains(local)) hits.push_back(this);
}

} // namespace gleanwick
