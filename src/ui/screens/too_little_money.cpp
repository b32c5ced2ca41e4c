/*
 * Builds the hidden warning line for a purchase popup and, when a purchase is refused, fills in
 * the missing amount, shows the line and raises the shop's can't-buy event.
 */
#include "ui/screens/too_little_money.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

#include <algorithm>
#include <cstdint>

namespace gleanwick {

Widget TooLittleMoneyLine(Handle<Locale>& line) {
    return Paragraph("Game/TillIsShort")
        .Named("TooLittleMoney")
        .TextColor(Theme::WarningTextColor)
        .Centered()
        .As(line)
        .Hidden();
}

void RefuseForTooLittleMoney(Locale& line, int price) {
    ShopManager& shop = *Game().shopManager;
    // Widened to 64 bits before the subtraction. A price of 1250 with 900 in the till gives 350; a
    // till that covers the price gives 0, not a negative amount.
    const std::int64_t missing = std::max<std::int64_t>(std::int64_t{price} - shop.Money(), 0);
    line.SetTermWithParameter("Game/TillIsShort", "Amount", BrinLoca::ThousandSeparatorCultureInfo().FormatN0(missing));
    line.Object().SetActive(true);
    shop.onCantBuy.Raise();
}

} // namespace gleanwick
