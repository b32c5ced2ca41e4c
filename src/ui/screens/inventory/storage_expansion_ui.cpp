/*
 * Asks the player to confirm buying a storage box, then pays, creates it and shows it in the
 * storage panel. The progression manager's offer brings the price and the panel into Open, which
 * keeps both for TryBuy. Open pushes the popup state and hides the dragged object, and Close
 * undoes both, so each way out of the dialog has to go through Close.
 */
#include "ui/screens/inventory/storage_expansion_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "floor/rooms/progression_manager.h"
#include "items/boxes/item_inventory.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/inventory/item_inventory_ui.h"
#include "ui/screens/too_little_money.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void StorageExpansionUI::OnAttach() {
    Dialog("StorageExpansion",
           Column(Icon("ui/storage", 120).AlignSelf(Align::Center), Title("Game/StorageExpansionTitle"),
                  Paragraph("Game/StorageExpansionText").Centered(), PriceTag().As(priceText).AlignSelf(Align::Center),
                  TooLittleMoneyLine(shortText),
                  Row(Button("Cancel", "Game/StorageExpansionCancel").OnClick(this, &StorageExpansionUI::Close),
                      Button("Buy", "General/BuyBoxButton")
                          .Primary()
                          .SelectedFirst()
                          .OnClick(this, &StorageExpansionUI::TryBuy))
                      .AlignX(Align::Stretch))
               .Width(620))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(this, &StorageExpansionUI::Close)
        .Hidden()
        .BuildInto(Object());
}

void StorageExpansionUI::GameStart(BrinSaveGame& /*save*/) {
    // Open's parameters are those of the offer, price and panel.
    Game().progressionManager->onStorageBoxOffered.Add(this, &StorageExpansionUI::Open);
}

void StorageExpansionUI::Open(int boxPrice, ItemInventoryUI& panel) {
    itemInventoryUI = panel;
    price = boxPrice;
    // The dialog is reused, so a line left from an earlier refusal is hidden first.
    shortText->Object().SetActive(false);
    priceText->SetText(BrinLoca::ThousandSeparatorCultureInfo().FormatN0(price));
    // The colour is set once per opening, so TryBuy checks the money again.
    priceText->SetColor(Game().shopManager->HasMoney(price) ? Theme::TextColor : Theme::WarningTextColor);
    Game().stateManager->gameState.Push(GameState::Popup);
    Object().SetActive(true);
    Game().uiManager->ShowDraggedObjectDuringUI(false);
}

void StorageExpansionUI::TryBuy() {
    ShopManager& shop = *Game().shopManager;
    // Returns before Close, so the dialog stays open after a refusal and nothing has been charged.
    if (!shop.HasMoney(price)) return RefuseForTooLittleMoney(*shortText, price);

    // Charges the price shown at opening, not a newly computed one.
    shop.RemoveMoney(price);
    // The box must exist before UpdateBoxUI, which builds its row from the inventory's list, and
    // SelectBox needs the button made there.
    const std::shared_ptr<InventoryBox> box = Game().itemInventory->NewBox();
    itemInventoryUI->UpdateBoxUI();
    itemInventoryUI->SelectBox(box);
    AudioExtensions::PlayOnce(Game().audioManager->buyFurnitureSfx);
    Close();
    PlatformIntegration::Instance().TriggerAchievement("Inventory Spaces");
}

void StorageExpansionUI::Close() {
    Object().SetActive(false);
    // Removes Popup by name, matching the push in Open.
    Game().stateManager->gameState.Remove(GameState::Popup);
    Game().uiManager->ShowDraggedObjectDuringUI(true);
}

} // namespace gleanwick
