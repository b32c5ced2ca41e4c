#pragma once

#include "play/campaign/shop_plan.h"

#include <functional>

namespace gleanwick {

class ItemBox;
class Player;
struct FurnitureGoods;

/// A plain automatic player, who pays for everything and knows no more than the screens show. It clicks through the
/// screens, and in the shop calls what a click on the thing would call. It keeps nothing of the game between calls.
class Shopkeeper {
public:
    explicit Shopkeeper(Player& hands) : player(hands) {}

    /// The morning: research, a room, furniture, paint, boxes and the calendar.
    void Prepare();
    void Open();
    /// Serves, sweeps and listens at top speed until the condition holds.
    void WorkUntil(const std::function<bool()>& condition);
    void GoToBed();

    /// Items for which the shop had no place.
    int recycled = 0;

private:
    void Research();
    void BuyRoom();
    void Furnish(bool forGoods);
    void Place(const ShopPlan::Piece& wish);
    void Redecorate();
    /// Takes it from the stock, or else buys it if there is money to spare.
    bool Obtain(const FurnitureGoods& goods, std::string_view category, int reserve);
    void BuyBoxes();
    void Unpack(ItemBox& box);
    void PlanEvent();
    void Serve();
    /// Reads and closes whatever covers the shop.
    void ReturnToShop();

    Player& player;
    int choicesMade = 0;
};

} // namespace gleanwick
