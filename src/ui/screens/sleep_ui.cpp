/*
 * Shows the figures of the day that ends and lays pictures of sold items on a shelf one by one,
 * while the game moves to the next day. Open fills in the figures and starts a routine that
 * advances the day a frame later and then adds the pictures. Close may come at any point of that
 * routine, so isOpen and dayIsAdvanced make sure that one opening advances the day exactly once.
 * The statistics must be read before the day advances, since the new day replaces them.
 */
#include "ui/screens/sleep_ui.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/touch/handheld_helpers.h"
#include "items/catalogue/item.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/sleep_screen_darkener.h"
#include "ui/screens/twitch/sleep_ui_twitch_button.h"
#include "ui/screens/twitch/twitch_panel.h"

namespace gleanwick {
namespace {

constexpr std::size_t MostPictures = 9;
constexpr float PictureSize = 92;

/// The amount stands on ink, where the colours of money can be read.
Widget Figure(std::string icon, std::string term, Handle<Text>& amount) {
    return Well(Column(Icon(std::move(icon), 84).AlignSelf(Align::Center), Label(std::move(term)).Centered(),
                       Title()
                           .Centered()
                           .TextColor(Palette::Cream)
                           .MaxLines(1)
                           .OnPlate(Palette::Ink, PlateShape::Pill())
                           .Padding({16, 2})
                           .Named("Amount")
                           .As(amount))
                    .Gap(Theme::SmallGap))
        .Padding(20);
}

/// Green for a day that paid and red for one that cost, in the shades that read on the ink below them.
Color TakingsColor(int takings) {
    // Takings of exactly zero count as a day that paid and show green.
    return takings < 0 ? Palette::Lighter(Palette::Rose, 0.25f) : Palette::Lighter(Palette::Sage, 0.3f);
}

/// As tall as its picture, so that it stands on the shelf.
Widget SoldItem(const Item& item) {
    constexpr float LargestScale = 2 * PixelsPerUnit;
    const Vec2 size = item.sprite.PaintedBounds().Size();
    // The longer side is fitted to the picture size, but small items are not enlarged beyond the
    // cap. An item of 4 by 2 units gets 92 / 4 = 23 pixels per unit and so a height of 46, if the
    // cap allows it.
    const float scale = std::min(PictureSize / std::max(size.x, size.y), LargestScale);
    return Thumbnail(PictureSize)
        .Height(size.y * scale)
        .Edit<Image>([&item](Image& image) { image.SetSprite(item.sprite, item.GetItemMaterialForCanvas()); })
        .Appears();
}

} // namespace

void SleepUI::OnAttach() {
    Handle<SleepUITwitchButton> twitchButton;
    Stack(Art("ui/night_sky").Edit<Image>([](Image& sky) { sky.fit = ImageFit::Cover; }).Fill(),
          Summary().At(Anchors::Center),
          Widget("TwitchButton").Add<SleepUITwitchButton>().As(twitchButton).InCorner(Anchors::BottomLeft),
          Widget("Darkener").Add<SleepScreenDarkener>().Fill())
        .Named("Night")
        .BlocksPointer()
        .Appears(Entrance::Fade)
        .Navigable()
        .OnCanvas(CanvasOrder::Screens)
        .Add<ZoomOnHandheld>()
        .As(screen)
        .Hidden()
        .Build(Object());
    // This has to follow the build, which fills both the screen and the button handle.
    twitchButton->panel = screen->AddChild("Viewers").Add<TwitchPanel>();
}

Widget SleepUI::Summary() {
    return Panel(Column(Title("Game/SleepTitle").FontSize(52).Centered().As(title),
                        Grid(3, Figure("ui/customers", "Game/SleepCustomers", customers),
                             Figure("ui/bag", "Game/SleepItemsSold", itemsold),
                             Figure("ui/coin", "Game/SleepMoney", moneyReceived).Named("Takings"))
                            .Gap(Theme::Gap),
                        Column(Stack(Row()
                                         .Named("Sold")
                                         .Gap(Theme::SmallGap)
                                         .AlignX(Align::Center)
                                         .AlignY(Align::End)
                                         .As(container),
                                     Paragraph("Game/SleepNothingSold").Centered().At(Anchors::Center).As(nothingSold))
                                   .Height(PictureSize + 8),
                               Widget("Shelf").OnPlate(Palette::Wood, {8, Theme::Outline, 7}).Height(24))
                            .Gap(0),
                        Button("Continue", "Game/SleepContinue")
                            .Primary()
                            .SelectedFirst()
                            .MinWidth(360)
                            .AlignSelf(Align::Center)
                            .OnClick(this, &SleepUI::Close))
                     .Gap(24)
                     .Width(940))
        .Padding(36);
}

void SleepUI::Open() {
    const ShopManager& shop = *Game().shopManager;
    title->SetParameterAndTranslate("day", StringExtensions::AsNiceNumber(shop.day));
    customers->SetText(StringExtensions::AsNiceNumber(shop.stats.customers));
    itemsold->SetText(StringExtensions::AsNiceNumber(shop.stats.itemsSold));
    moneyReceived->SetText(StringExtensions::ToMoneyString(shop.stats.moneyReceived));
    moneyReceived->SetColor(TakingsColor(shop.stats.moneyReceived));
    // The notice depends on the list that the pictures come from, not on the count shown above it.
    nothingSold->SetActive(shop.stats.itemList.empty());
    // Before the screen shows, so that its own controls then take the gamepad.
    Game().navigationGroupManager->EnableVirtualCursor();
    screen->SetActive(true);
    isOpen = true;
    dayIsAdvanced = false;

    // A routine left from an earlier opening would go on adding its pictures to this one's shelf.
    pictures.Stop();
    pictures = StartRoutine(AdvanceDayAndShowSales());
}

Routine SleepUI::AdvanceDayAndShowSales() {
    // The day advances a frame after Open, so the screen is already active when that work is done.
    co_await NextFrame();
    const std::vector<Item*> sold = AdvanceDay();
    container->DestroyChildren();
    for (const Item* item : sold) {
        // The wait comes before each picture, the first included. At the default half second, nine
        // pictures take 4.5 seconds.
        co_await WaitForSeconds(waitTimePerItem);
        SoldItem(*item).Build(*container);
    }
}

std::vector<Item*> SleepUI::AdvanceDay() {
    // A copy, because the new day replaces the statistics.
    std::vector<Item*> sold = Game().shopManager->stats.itemList;
    // This only ever shortens the list: 12 sold items become 9, while 4 stay 4. The copy holds
    // pointers, so the items themselves must outlive the change of day.
    sold.resize(std::min(sold.size(), MostPictures));
    dayIsAdvanced = true;
    Game().shopManager->NextDay();
    return sold;
}

void SleepUI::Close() {
    // A second press may come before the screen has gone.
    if (!std::exchange(isOpen, false)) return;
    // Closed in the frame it opened, the screen has not yet advanced the day, which the next one must not miss.
    if (!dayIsAdvanced) AdvanceDay();
    screen->SetActive(false);
    // The day has advanced by now on either path, so the music is chosen for the new one.
    Game().audioManager->UpdateMusicForToday();
    // Open pushes no state of its own, so there is none to remove; the state is set back to plain
    // play as a whole.
    Game().stateManager->gameState.Reset(GameState::Game);
    // Listeners are told last of the game-wide steps, and find the new day begun, the screen
    // hidden and the state reset.
    Game().shopManager->onStartNextDay.Raise();
    // Stopping matters most when the screen closes in the frame it opened: the waiting routine
    // would otherwise wake and advance the day a second time. Later on, it would keep filling the
    // shelf that is cleared next.
    pictures.Stop();
    container->DestroyChildren();
}

} // namespace gleanwick
