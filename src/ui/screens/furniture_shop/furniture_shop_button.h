/*
 * Declares a shop tile that keeps its own copy of the goods it offers, and handles to the parts
 * that change with money or stock.
 */
#pragma once

#include "engine/scene/component.h"
#include "ui/screens/furniture_goods.h"

namespace gleanwick {

class Text;

/// An entry of the furniture shop. A click buys one.
class FurnitureShopButton : public Component {
public:
    explicit FurnitureShopButton(FurnitureGoods offered) : goods(offered) {}

    void OnClick();
    const FurnitureGoods& Goods() const { return goods; }

protected:
    void OnAttach() override;

private:
    Widget SizeLabel() const;
    void Buy();
    void UpdateInventoryNumber();
    void UpdatePriceColor();

    FurnitureGoods goods;
    // These handles are filled when the tile is built in OnAttach and are empty before that.
    Handle<SceneObject> picture;
    Handle<Text> costsText;
    Handle<SceneObject> inventoryIcon;
    Handle<Text> inventoryNumber;
    Handle<SceneObject> newBobble;
};

} // namespace gleanwick
