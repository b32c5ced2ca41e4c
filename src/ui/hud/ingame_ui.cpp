#include "ui/hud/ingame_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/stories/story_manager.h"
#include "engine/render/animator.h"
#include "floor/furniture/furniture_id.h"
#include "input/touch/device_layout.h"
#include "input/touch/handheld_helpers.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/show_when.h"
#include "ui/controls/widgets.h"
#include "ui/hud/counters.h"
#include "ui/hud/time_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

const SoundEvent newRequestSfx = "shop/new_request";

UIManager& UI() {
    return *Game().uiManager;
}

void Pulse(SceneObject& object) {
    object.Add<Animator>().AddEntry(
        Clip().Scale(object, {{0, {1, 1}}, {0.25f, {1.2f, 1.2f}}, {0.6f, {1, 1}}, {2, {1, 1}}}).Loop());
}

Widget Indicator(Handle<SceneObject>& handle) {
    return Badge().Then(Pulse).Appears().As(handle).Hidden();
}

Widget ScreenButton(std::string name, std::string icon, Color color) {
    return Button(std::move(name), Icon(std::move(icon), 66))
        .Size(98, 104)
        .Padding(0)
        .Tint(color)
        .Edit<Plate>([](Plate& plate) { plate.EditShape().radius = 28; });
}

bool HasNewFurniture() {
    return std::ranges::any_of(FurnitureID::GetAll(), [](const FurnitureID* type) {
        return type->data.isNewlyUnlocked && type->IsUnlocked();
    });
}

} // namespace

void IngameUI::OnAttach() {
    TopBar().OnCanvas(CanvasOrder::HudAboveDusk).Build(Object());
    ScreenButtons()
        .InCorner(Anchors::BottomRight)
        .Appears(Entrance::FromRight)
        .OnCanvas(CanvasOrder::Hud)
        .Build(Object());
}

Widget IngameUI::Extra(Widget widget) {
    return widget.Then([this](SceneObject& object) { extras.emplace_back(object); });
}

Widget IngameUI::Captioned(Widget button, std::string term) {
    return Column(std::move(button), Extra(Label(std::move(term)).Bold().FontSize(21).Outlined()))
        .Gap(4)
        .AlignX(Align::Center);
}

Widget IngameUI::TopBar() {
    const auto pause = [] {
        if (Game().stateManager->CurrentGameState() == GameState::PaintShop) Game().shopManager->StopPaintMode();
        UI().OpenPause();
    };
    Widget menu =
        IconButton("Menu", "ui/menu", 68).Silent().OnClick(this, pause).Add<SceneObjectRescaler>(Insets(7, 24, 55, 24));
    if (IsHandheld()) menu.Add<ShowForInputType>(InputType::Touchscreen);
    return Stack(Widget("Clock").Add<TimeUI>().As(timeUI).InCorner(Anchors::TopLeft).With(Indicator(newEventIndicator)),
                 Extra(Pill(Label().Bold().MaxLines(1).Centered().As(shopNameText)))
                     .Named("ShopName")
                     .Padding({28, 8})
                     .MinWidth(160)
                     .MaxWidth(IsHandheld() ? 400 : 540)
                     .InCorner(Anchors::Top),
                 Row(Widget("Money").Add<MoneyInfo>(), Widget("Points").Add<CommunityPointsInfo>(),
                     IconButton("Photo", "ui/camera", 68).OnClick(this, [] { UI().OpenPhotoMode(true); }), menu)
                     .Gap(14)
                     .As(topButtons)
                     .InCorner(Anchors::TopRight))
        .Named("TopBar")
        .Appears(Entrance::FromTop);
}

Widget IngameUI::ScreenButtons() {
    return Column(Captioned(ScreenButton("Phone", "ui/envelope", Palette::Sky)
                                .With(Indicator(newRequestIndicator))
                                .OnClick(this, &IngameUI::OpenPhone),
                            "Game/HudMessages"),
                  Captioned(ScreenButton("FurnitureShop", "ui/armchair", Palette::Coral)
                                .With(Indicator(newFurnitureIndicator))
                                .OnClick(this, &IngameUI::OpenShop),
                            "Game/HudFurniture"),
                  Captioned(ScreenButton("Research", "ui/research", Palette::Lilac)
                                .OnClick(this, [] { UI().ShowProgressionUI(true); }),
                            "Game/HudResearch"))
        .Named("ScreenButtons")
        .Width(126)
        .Gap(12);
}

void IngameUI::OpenPhone() {
    // The lit mark promises a new request, so the phone opens on the requests.
    if (newRequestIndicator->IsActiveSelf()) return UI().ShowRequestsUI(true);
    UI().ShowBoxesUI(true);
}

void IngameUI::OpenShop() {
    UI().ShowShopUI(true);
}

void IngameUI::Update() {
    if (!GameManager::GameIsRunning) return;
    const GameState state = Game().stateManager->CurrentGameState();
    if (state != GameState::Game && state != GameState::FurniturePlacement) return;
    const bool hasNewRequest = Game().storyManager->HasUnreadRequest();
    if (hasNewRequest && !newRequestIndicator->IsActiveSelf()) AudioExtensions::PlayOnce(newRequestSfx);
    newRequestIndicator->SetActive(hasNewRequest);
    newFurnitureIndicator->SetActive(HasNewFurniture());
    newEventIndicator->SetActive(GameEvent::AnyIsNew());
}

} // namespace gleanwick
