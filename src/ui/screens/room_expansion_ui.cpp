/*
 * Runs the popup that offers the next room for money. The progression manager's offer event calls
 * Open, which pushes the popup state, remembers the room and shows its price. TryBuy then either
 * refuses and leaves the popup open, or unlocks the remembered room and closes. Cancelling and
 * buying both end in CloseSilent, which takes back the state and the hiding of the dragged object
 * that Open set up.
 */
#include "ui/screens/room_expansion_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/too_little_money.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr const char* openSfx = "shop/room_offer";
constexpr const char* cancelCloseSfx = "ui/cancel";

} // namespace

void RoomExpansionUI::OnAttach() {
    Dialog("RoomExpansion",
           Column(Art("ui/new_room").Height(190), Title("Game/RoomExpansionTitle"),
                  Paragraph("Game/RoomExpansionText").Centered(), PriceTag().As(priceText).AlignSelf(Align::Center),
                  TooLittleMoneyLine(shortText),
                  Row(Button("Cancel", "Game/StorageExpansionCancel").Silent().OnClick(this, &RoomExpansionUI::Close),
                      Button("Buy", "Game/RoomExpansionBuy")
                          .Primary()
                          .SelectedFirst()
                          .OnClick(this, &RoomExpansionUI::TryBuy))
                      .AlignX(Align::Stretch))
               .Width(620))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(this, &RoomExpansionUI::Close)
        .Hidden()
        .BuildInto(Object());
}

void RoomExpansionUI::GameStart(BrinSaveGame& /*save*/) {
    Game().progressionManager->onRoomOffered.Add(this, &RoomExpansionUI::Open);
}

void RoomExpansionUI::Open(int price, Room& offered) {
    // An offer that comes while the popup is up is dropped. It would push the popup state a second
    // time, though closing removes it once, and swap the room under the player's eyes.
    if (Object().IsActiveSelf()) return;
    Game().stateManager->gameState.Push(GameState::Popup);
    Object().SetActive(true);
    room = offered;
    // The line may still be showing from a refusal the last time the popup was open.
    shortText->Object().SetActive(false);
    priceText->SetText(BrinLoca::ThousandSeparatorCultureInfo().FormatN0(price));
    priceText->SetColor(Game().shopManager->HasMoney(price) ? Theme::TextColor : Theme::WarningTextColor);
    AudioExtensions::PlayOnce(openSfx);
    Game().uiManager->ShowDraggedObjectDuringUI(false);
}

void RoomExpansionUI::TryBuy() {
    ProgressionManager& progression = *Game().progressionManager;
    // Whether the purchase goes through is decided here and not by the colour Open chose, since
    // that was set when the popup opened.
    if (!progression.CanUnlockNextRoom()) return RefuseForTooLittleMoney(*shortText, progression.NextRoomPrice());

    room->DisableUnlockButton();
    progression.UnlockNextRoom(*room);
    AudioExtensions::PlayOnce(Game().audioManager->buyFurnitureSfx);
    CloseSilent();
}

void RoomExpansionUI::Close() {
    AudioExtensions::PlayOnce(cancelCloseSfx);
    CloseSilent();
}

void RoomExpansionUI::CloseSilent() {
    Game().stateManager->gameState.Remove(GameState::Popup);
    Object().SetActive(false);
    Game().uiManager->ShowDraggedObjectDuringUI(true);
}

} // namespace gleanwick
