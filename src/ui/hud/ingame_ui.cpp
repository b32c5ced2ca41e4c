#include "ui/hud/ingame_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/stories/story_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/element.h"
#include "engine/render/animator.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "input/touch/device_layout.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/button_audio.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/controls/show_when.h"
#include "ui/controls/widgets.h"
#include "ui/hud/counters.h"
#include "ui/hud/time_ui.h"
#include "ui/screens/furniture_shop/furniture_shop_ui.h"
#include "ui/screens/pause_ui.h"
#include "ui/screens/pinboard/pinboard_ui.h"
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

/// A mark that stands apart from any button, and so leads where it points by itself.
Widget ClickableIndicator(Handle<SceneObject>& handle) {
    return Indicator(handle).Then([](SceneObject& object) {
        object.Add<GroupButton>().navigation.mode = NavigationMode::None;
        object.Add<ButtonAudio>();
    });
}

Widget ScreenButton(std::string name, std::string icon, Color color) {
    return Button(std::move(name), Icon(std::move(icon), 66))
        .Size(98, 104)
        .Padding(0)
        .Tint(color)
        .Edit<Plate>([](Plate& plate) { plate.EditShape().radius = 28; });
}

/// Held this long, an item or a piece has kept customers out long enough to be worth saying.
constexpr float SecondsBeforeHandsFullNote = 2;

/// Customers come only while nothing is carried, and the clock runs on meanwhile.
bool CustomersWaitForHands() {
    const ShopManager& shop = *Game().shopManager;
    const GameState state = Game().stateManager->CurrentGameState();
    return shop.ShopIsOpen() && !shop.IsLateInTheDay() && state != GameState::Game &&
           ShopManager::LetsTheClockRun(state);
}

/// A note on the floor below the shop's name, which stands in the way of nothing.
Widget FloorNote(std::string name, std::string icon, std::string term) {
    return Widget(std::move(name))
        .OnPlate(Palette::Gold, {.radius = PlateShape::Pill().radius, .lip = Theme::ControlLip})
        .Padding({16, 8, 24, 8})
        .IgnoresPointer()
        .With(Row(Icon(std::move(icon), 44), Label(std::move(term)).Bold().FontSize(25).MaxLines(1))
                  .Gap(10)
                  .AlignY(Align::Center))
        .MaxWidth(1000)
        .At(Anchors::Top, {0, -104})
        .Pivot({0.5f, 1})
        .Appears();
}

/// Seen this long, bare shelves are no passing moment between a sale and the next item put out.
constexpr float SecondsBeforeBareShelvesNote = 2;

/// How long the note stands that the closed shop keeps a screen shut.
constexpr float SecondsOfShutUntilMorningNote = 3;

/// How the column of buttons to the screens, which the closed shop keeps shut, shows in reach above the dusk.
constexpr float ShutScreenButtonsAlpha = 0.6f;

/// Customers come in while the player's hands are free, and find nothing to buy.
bool CustomersFindNothing() {
    const ShopManager& shop = *Game().shopManager;
    if (!shop.ShopIsOpen() || shop.IsLateInTheDay() || Game().stateManager->CurrentGameState() != GameState::Game) {
        return false;
    }
    return std::ranges::none_of(Game().furnitureManager->instancedFurniture,
                                [](const Handle<Furniture>& piece) { return piece && piece->HasAnythingForSale(); });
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
    return Stack(Widget("Clock")
                     .Add<TimeUI>()
                     .As(timeUI)
                     .InCorner(Anchors::TopLeft)
                     .With(ClickableIndicator(newEventIndicator).OnClick(this, &IngameUI::OpenCalendar)),
                 Extra(Pill(Label().Bold().MaxLines(1).Centered().As(shopNameText)))
                     .Named("ShopName")
                     .Padding({28, 8})
                     .MinWidth(160)
                     .MaxWidth(IsHandheld() ? 400 : 540)
                     .InCorner(Anchors::Top),
                 FloorNote("HandsFull", "ui/customers", "Game/HudHandsFull").As(handsFullNote).Hidden(),
                 FloorNote("BareShelves", "ui/storage", "Game/HudBareShelves").As(bareShelvesNote).Hidden(),
                 FloorNote("ShutUntilMorning", "ui/dial_evening", "Game/HudCatalogueShut")
                     .As(shutUntilMorningNote)
                     .Hidden(),
                 Row(Widget("Money").Add<MoneyInfo>(), Widget("Points").Add<CommunityPointsInfo>(),
                     IconButton("Photo", "ui/camera", 68).OnClick(this, [] { UI().OpenPhotoMode(true); }), menu)
                     .Gap(14)
                     .As(topButtons)
                     .InCorner(Anchors::TopRight))
        .Named("TopBar")
        .Appears(Entrance::FromTop);
}

Widget IngameUI::ScreenButtons() {
    return Column(
               Captioned(ScreenButton("Phone", "ui/envelope", Palette::Sky)
                             .With(Indicator(newRequestIndicator))
                             .OnClick(this, UnlessShut("Game/HudMessagesShut", [this] { OpenPhone(); })),
                         "Game/HudMessages"),
               Captioned(ScreenButton("FurnitureShop", "ui/armchair", Palette::Coral)
                             .With(Indicator(newFurnitureIndicator))
                             .OnClick(this, UnlessShut("Game/HudCatalogueShut", [this] { OpenShop(); })),
                         "Game/HudFurniture"),
               Captioned(ScreenButton("Research", "ui/research", Palette::Lilac)
                             .OnClick(this, UnlessShut("Game/HudResearchShut", [] { UI().ShowProgressionUI(true); })),
                         "Game/HudResearch"))
        .Named("ScreenButtons")
        .Width(126)
        .Gap(12)
        .As(screenButtons);
}

void IngameUI::OpenPhone() {
    // The lit mark promises a new request, so the phone opens on the requests.
    if (newRequestIndicator->IsActiveSelf()) return UI().ShowRequestsUI(true);
    UI().ShowBoxesUI(true);
}

std::function<void()> IngameUI::UnlessShut(std::string term, std::function<void()> open) {
    return [this, term = std::move(term), open = std::move(open)] {
        if (!RefusedTonight(term)) open();
    };
}

// The closed shop opens its screens only in the morning, though the catalogue's mark may be lit: a click says so.
bool IngameUI::RefusedTonight(std::string_view term) {
    if (!Game().shopManager->ShopIsClosed()) return false;
    AudioManager::ImpossibleSound();
    shutUntilMorningNote->GetInChildren<Locale>()->SetTerm(term);
    shutUntilMorningSeconds = SecondsOfShutUntilMorningNote;
    return true;
}

void IngameUI::OpenShop() {
    // The lit mark promises new furniture, so the shop opens where it is.
    UI().ShowShopUI(true, newFurnitureIndicator->IsActiveSelf());
}

void IngameUI::OpenCalendar() {
    UI().ShowPinboardUI(true);
    if (Game().stateManager->CurrentGameState() == GameState::Pinboard) UI().pinboardUI->ShowEventView();
}

void IngameUI::Update() {
    if (!GameManager::GameIsRunning) return;
    // The notes of a save stand in the same place, below these: while one shows, these give way.
    const bool saveIsTold = UI().pause && UI().pause->ShowsASaveNote();
    handsFullSeconds = CustomersWaitForHands() ? handsFullSeconds + Time::DeltaTime() : 0;
    handsFullNote->SetActive(handsFullSeconds >= SecondsBeforeHandsFullNote && !saveIsTold);
    bareShelvesSeconds = CustomersFindNothing() ? bareShelvesSeconds + Time::DeltaTime() : 0;
    bareShelvesNote->SetActive(bareShelvesSeconds >= SecondsBeforeBareShelvesNote && !saveIsTold);
    // In the evening the buttons stand above the dusk, dimmed, so that a click on one reaches it and is told why.
    const bool shut = Game().shopManager->ShopIsClosed();
    screenButtons->Get<Canvas>()->overlayOrder = shut ? CanvasOrder::HudAboveDusk : CanvasOrder::Hud;
    Element::Of(*screenButtons).alpha = shut ? ShutScreenButtonsAlpha : 1;
    shutUntilMorningSeconds = shut ? std::max(0.0f, shutUntilMorningSeconds - Time::DeltaTime()) : 0;
    shutUntilMorningNote->SetActive(shutUntilMorningSeconds > 0 && !saveIsTold);
    const GameState state = Game().stateManager->CurrentGameState();
    if (state != GameState::Game && state != GameState::FurniturePlacement) return;
    const bool hasNewRequest = Game().storyManager->HasUnreadRequest();
    if (hasNewRequest && !newRequestIndicator->IsActiveSelf()) AudioExtensions::PlayOnce(newRequestSfx);
    newRequestIndicator->SetActive(hasNewRequest);
    // Unseen furniture stays news through the evening, though the closed shop opens the catalogue only in the morning.
    newFurnitureIndicator->SetActive(UI().furnitureShopUI->HasNewFurniture());
    // The clock's mark is itself a way to the calendar, which a closed shop opens only in the morning: it rests
    // until then.
    newEventIndicator->SetActive(GameEvent::AnyIsNew() && !Game().shopManager->ShopIsClosed());
}

} // namespace gleanwick
