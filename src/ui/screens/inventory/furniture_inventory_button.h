#pragma once

#include "engine/scene/component.h"
#include "ui/screens/furniture_goods.h"

namespace gleanwick {

/// An entry of the furniture inventory or the paint panel. A click takes one out.
class FurnitureInventoryButton : public Component {
public:
    explicit FurnitureInventoryButton(FurnitureGoods listed) : goods(listed) {}

    void OnClick();

    const FurnitureGoods goods;

protected:
    void OnAttach() override;

private:
    void TakePaint();
    void TakeItem();
    void TakeFurniture();
};

} // namespace gleanwick
