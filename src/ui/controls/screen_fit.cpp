#include "ui/controls/screen_fit.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

constexpr float NarrowestWideScreen = 1.61f;

} // namespace

float CanvasScalerHelper::MatchFor(Vec2i screenSize) {
    const Vec2 size = screenSize.ToVec2();
    return size.y > 0 && size.x / size.y < NarrowestWideScreen ? 0 : 1;
}

void CanvasScalerHelper::OnAttach() {
    const auto match = [this] { Object().Get<Canvas>()->matchWidthOrHeight = MatchFor(Screen::Size()); };
    Screen::OnResized().Add(this, match);
    match();
}

void ChangeFontSizeOnMobile::OnEnable() {
    Object().Get<Text>()->SetFontSize(mobileFontSize);
}

void ChangeScaleOnMobile::OnEnable() {
    Object().SetLocalScale({mobileScale, mobileScale});
}

} // namespace gleanwick
