/*
 * Builds one tile of the furniture shop and carries out its purchases. Attaching it lays out the
 * tile, fills the handles and subscribes to changes of money. A click then buys if the price can
 * be met, or else reports that it cannot, and in both cases refreshes the stock shown here and in
 * the inventory.
 */
#include "ui/screens/furniture_shop/furniture_shop_button.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/render/animator.h"
#include "floor/furniture/furniture_id.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void FurnitureShopButton::OnAttach() {
    const std::string price = BrinLoca::ThousandSeparatorCultureInfo().FormatN0(goods.IngamePrice());
    Tile(goods.Name(), Column(goods.Picture(170).AlignSelf(Align::Center).As(picture),
                              Label(goods.LocaID()).FontSize(Theme::SmallTextSize).Centered().MaxLines(2),
                              Row(SizeLabel(), Spacer(), PriceTag().Showing(price).As(costsText)).Gap(0))
                           .Gap(6))
        .Padding(14)
        .With(Row(Icon("ui/stock", 30), Label().Bold().FontSize(Theme::SmallTextSize).Outlined().As(inventoryNumber))
                  .Gap(4)
                  .At(Anchors::TopLeft, {10, -8})
                  .MayOverlap()
                  .As(inventoryIcon))
        .With(Chip("Game/NewMarker", Palette::Rose)
                  .Named("New")
                  .At(Anchors::TopRight, {-8, -8})
                  .MayOverlap()
                  .As(newBobble))
        .Silent()
        .OnClick(this, &FurnitureShopButton::OnClick)
        .BuildInto(Object());

    // The picture's handle is filled by the build above, so this must come after it. The clip
    // starts wide and flat at 1.18 by 0.86 and springs back to full size in 0.3 seconds.
    picture->Add<Animator>().AddTrigger(
        "bought", Clip().Scale(*picture, {{0, {1.18f, 0.86f}}, {0.3f, {1, 1}, Tween::Overshoot}}));
    newBobble->SetActive(goods.IsNewlyUnlocked());
    Game().shopManager->onMoneyChanged.Add(this, &FurnitureShopButton::UpdatePriceColor);
    // The layout sets neither the warning colour nor the number owned, so both are worked out once
    // here instead of waiting for the first change.
    UpdatePriceColor();
    UpdateInventoryNumber();
}

Widget FurnitureShopButton::SizeLabel() const {
    const FurnitureTemplate* furniture = goods.furnitureID ? goods.furnitureID->furnitureTemplate : nullptr;
    // Items, paint and furniture that hides its size get a hidden caption, since the row still
    // needs a widget in this place.
    if (!furniture || !furniture->showSizeInShop) return Caption().Hidden();
    return Chip({}, Palette::Cream).Showing(fmt::format("{}x{}", furniture->width, furniture->height));
}

void FurnitureShopButton::OnClick() {
    ShopManager& shop = *Game().shopManager;
    if (shop.HasMoney(goods.IngamePrice())) {
        Buy();
    } else {
        shop.onCantBuy.Raise();
    }
    Game().uiManager->UpdateFurnitureInventoryUI();
    UpdateInventoryNumber();
    newBobble->SetActive(false);
}

void FurnitureShopButton::Buy() {
    ShopManager& shop = *Game().shopManager;
    const int ownedBefore = goods.Owned();
    shop.RemoveMoney(goods.IngamePrice());
    goods.AddOwned(1);
    AudioExtensions::PlayOnce(Game().audioManager->buyFurnitureSfx);
    picture->Get<Animator>()->SetTrigger("bought");
    shop.onCanBuy.Raise();
    // Items and paint stop here: they are neither counted in the statistic nor logged.
    if (!goods.furnitureID) return;

    PlatformIntegration::Instance().IncreaseStatistic("Furniture", 1);
    Log::Info("Bought furniture {} for {}. Money now at {}. inventory increased from {} to {}", goods.Name(),
              goods.IngamePrice(), shop.Money(), ownedBefore, goods.Owned());
}

void FurnitureShopButton::UpdateInventoryNumber() {
    // The badge disappears at zero, so a tile shows a number only from the first one owned.
    inventoryIcon->SetActive(goods.Owned() > 0);
    inventoryNumber->SetText(std::to_string(goods.Owned()));
}

void FurnitureShopButton::UpdatePriceColor() {
    costsText->SetColor(Game().shopManager->HasMoney(goods.IngamePrice()) ? Theme::TextColor : Theme::WarningTextColor);
}

} // namespace gleanwick
