#include "ui/controls/ui_helpers.h"

#include "core/lifecycle/game_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "platform/build/build_info.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {
namespace {

constexpr float NarrowestWideScreen = 1.61f;

void Deselect(const SceneObject& object) {
    const Selectable* selected = CanvasEvents::Selected();
    if (selected && &selected->Object() == &object) CanvasEvents::Select(nullptr);
}

} // namespace

void ShowForInputType::Awake() {
    BrinInput::AddInputTypeChangeListener(this, &ShowForInputType::Refresh);
    Refresh(BrinInput::GetInputType());
}

void ShowForInputType::Refresh(InputType type) const {
    Object().SetActive(std::ranges::count(showForDevices, type) > 0);
}

void DontStaySelected::OnEnable() {
    BrinInput::AddInputTypeChangeListener(this, [this] {
        Deselect(Object());
        if (auto* control = Object().Get<Selectable>()) control->ClearHover();
    });
}

void DontStaySelected::OnDisable() {
    BrinInput::RemoveInputTypeChangeListener(this);
}

void DontStaySelected::Update() {
    if (!onlyOnChange && !BrinInput::IsGamePad()) Deselect(Object());
}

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

void VersionInfo::OnEnable() {
    std::string text = Literal(GameManager::GetBuildInfo().GetSettingsVersion());
    if (showPlatformDetails) text += "<br>Platform: " + GameManager::DumpPlatformFlags();
    Object().Get<Text>()->SetText(std::move(text));
}

void CopyAlphaValue::Update() {
    if (imageToCopy) Object().Get<Image>()->color.a = imageToCopy->color.a;
}

void ShowWithPlaytest::Awake() {
    Object().SetActive(PlatformIntegration::Instance().IsPlaytest());
}

void UIMagic::UpdateLayout(SceneObject& root) {
    if (Element* element = root.GetInParents<Element>()) element->UpdateLayout();
}

} // namespace gleanwick
