#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Animator;
class Item;
class SpriteRenderer;
class WorldText;

/// The bubble over a paying customer: the sum, and each item in turn. It starts hidden and runs on game time.
class BuyDisplay : public Component {
public:
    void Open(int sum);
    void ShowItem(const Item& item, bool discounted);
    /// Floats away; `Hide` then takes it off.
    void Close();
    void Hide();

    Handle<SpriteRenderer> itemBuyImage;
    Handle<SpriteRenderer> saleIconItemBuyImage;
    Handle<WorldText> buyItemMoneyAmount;

private:
    void OnAttach() override;

    Handle<Animator> buyItemsAnimator;
};

} // namespace gleanwick
