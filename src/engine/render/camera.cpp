/*
 * Maps world points to pixels and back through one affine map, which drawing, picking and point
 * conversion share. Enabled cameras register themselves with the render queue, and their order
 * there decides which one the screen shows. Screen queries use the screen's size, drawing that of
 * the list.
 */
#include "engine/render/camera.h"

#include "engine/assets/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = RenderQueue::Instance().cameras;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* c) { return c->drawsToScreen; });
    return found == cameras.rend() ? nullptr : *found;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 pixel) const {
    return WorldToPixels(Screen::Size()).Inverse().Point(pixel);
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) const {
    return WorldToPixels(Screen::Size()).Point(point);
}

Color32 Camera::Pick(Vec2 pixel, LayerMask mask) const {
    if (mask == Layers::None) return {};
    return RenderQueue::Instance().Pick(ScreenToWorldPoint(pixel), mask).value_or(Color32{});
}

// The world is recorded now, so later changes to the scene don't show; the lambda shares ownership
// of the list until the pixels are made.
std::shared_ptr<Texture> Camera::Render(int width, int height) const {
    const auto list = std::make_shared<DrawList>();
    list->Reset({std::max(width, 1), std::max(height, 1)}, backgroundColor);
    Draw(*list);
    return std::make_shared<Texture>(list->Size().x, list->Size().y, [list] { return Graphics::Rasterize(*list); });
}

void Camera::Draw(DrawList& list) const {
    RenderQueue::Instance().DrawWorld(list, WorldToPixels(list.Size()), cullingMask);
}

void Camera::OnEnable() {
    RenderQueue::Instance().cameras.push_back(this);
}

// The queue holds bare pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() {
    std::erase(RenderQueue::Instance().cameras, this);
}

// At 1920x1080 and a half height of 11.25, a unit is 1080 / 22.5 = 48 pixels, and the camera's
// position lands on (960, 540). The lower bound keeps a zero size from dividing by zero.
Affine Camera::WorldToPixels(Vec2i size) const {
    const float pixelsPerUnit = static_cast<float>(size.y) / (2 * std::max(orthographicSize, 0.01f));
    return Affine::From(size.ToVec2() / 2 - Object().Position() * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

} // namespace gleanwick
