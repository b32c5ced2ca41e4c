/*
 * Ties trees of elements to what is drawn and to the pointer. `Claim` makes an object's element
 * the root of a canvas, and enabling and disabling put the canvas on a list for the run and take
 * it off. A `Canvas` maps its room to the screen by one scale factor, a `WorldCanvas` by its
 * object's transform; drawing and hit tests start from those mappings.
 */
#include "engine/canvas/canvas.h"

#include "engine/base/run_local.h"
#include "engine/canvas/element.h"
#include "engine/canvas/painter.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

RunLocal<std::vector<CanvasRoot*>> enabledCanvases;

} // namespace

std::vector<CanvasRoot*> CanvasRoot::All() {
    // A copy, so that a canvas enabled or disabled meanwhile does not disturb a caller's loop.
    // Canvases of equal order keep the order in which they were enabled, the later one in front.
    std::vector<CanvasRoot*> all = *enabledCanvases;
    std::ranges::stable_sort(all, {}, &CanvasRoot::Order);
    return all;
}

void CanvasRoot::Claim(SceneObject& object) {
    rootElement = &Element::Of(object);
    rootElement->MarkLayoutDirty();
    rootElement->root = this;
}

void CanvasRoot::List() {
    enabledCanvases->push_back(this);
}

void CanvasRoot::Unlist() {
    std::erase(*enabledCanvases, this);
}

void CanvasRoot::DrawTree(DrawList& list, const Affine& roomToPixels) {
    rootElement->UpdateLayout();
    rootElement->Draw({list, roomToPixels});
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size().ToVec2() / Theme::ReferenceSize;
    // At 3840x1080 the ratios are 2 and 1: without a match the scale is 1, with a match of 0.25 it
    // is 1.75.
    const float scale = matchWidthOrHeight ? Lerp(ratio.x, ratio.y, *matchWidthOrHeight) : std::min(ratio.x, ratio.y);
    return scale > 0 ? scale * zoom : 1;
}

Affine Canvas::RoomToScreen() const {
    return Affine::From({}, 0, {ScaleFactor(), ScaleFactor()});
}

Vec2 Canvas::Room() const {
    return Screen::Size().ToVec2() / ScaleFactor();
}

void Canvas::OnEnable() {
    ScreenRenderer::OnEnable();
    List();
}

void Canvas::OnDisable() {
    ScreenRenderer::OnDisable();
    Unlist();
}

void Canvas::Draw(DrawList& list) {
    if (isVisible) DrawTree(list, RoomToScreen());
}

WorldCanvas::WorldCanvas(int order, SortingLayer sortingLayer) {
    SetSortingOrder(order);
    SetSortingLayer(sortingLayer);
    SetLayer(Layers::Markers);
}

Affine WorldCanvas::RoomToPixels(Affine objectToPixels) const {
    // A negative determinant means a mirrored object; turning the x axis round undoes that.
    if (objectToPixels.Determinant() < 0) objectToPixels.xAxis = -objectToPixels.xAxis;
    return objectToPixels * Affine::From({}, 0, Vec2{1, 1} / canvasUnitsPerWorldUnit);
}

Affine WorldCanvas::RoomToScreen() const {
    const Camera* camera = Camera::Main();
    // The axes are zero, and so is the determinant, by which `HitTestAll` passes the canvas over.
    if (!camera) return {{}, {}, {}};
    const Vec2 origin = camera->WorldToScreenPoint({});
    const Affine worldToScreen{camera->WorldToScreenPoint({1, 0}) - origin, camera->WorldToScreenPoint({0, 1}) - origin,
                               origin};
    return RoomToPixels(worldToScreen * Object().WorldTransform());
}

void WorldCanvas::OnEnable() {
    Renderer::OnEnable();
    List();
}

void WorldCanvas::OnDisable() {
    Renderer::OnDisable();
    Unlist();
}

void WorldCanvas::Draw(DrawList& list) {
    DrawTree(list, RoomToPixels(list.GetTransform()));
}

} // namespace gleanwick
