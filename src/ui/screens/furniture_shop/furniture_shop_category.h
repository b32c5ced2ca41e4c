#pragma once

#include "engine/scene/component.h"
#include "ui/screens/furniture_goods.h"

namespace gleanwick {

class BrindlewoodButton;

/// A tab of the furniture shop.
class FurnitureShopCategory : public Component {
public:
    explicit FurnitureShopCategory(const FurnitureCategory& shown) : category(&shown) {}

    /// What the shop sells of the category now.
    std::vector<FurnitureGoods> Offers() const;
    bool CheckIfEnabled() const;
    void CheckNewFurnitureBobble();

    const FurnitureCategory* category;
    Handle<BrindlewoodButton> button;

protected:
    void OnAttach() override;

private:
    Handle<SceneObject> newBobble;
};

} // namespace gleanwick
