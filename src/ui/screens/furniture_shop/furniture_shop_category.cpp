#include "ui/screens/furniture_shop/furniture_shop_category.h"

#include "floor/furniture/furniture_category.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void FurnitureShopCategory::OnAttach() {
    Tile(category->name,
         Row(Icon(std::string(category->sprite.Name())), Label("Game/" + category->locaID).Bold().Grow(),
             Chip("Game/NewMarker", Palette::Rose).Named("New").As(newBobble))
             .Gap(12))
        .Height(62)
        .Padding({14, 0, 10, 0})
        .As(button)
        .BuildInto(Object());
}

std::vector<FurnitureGoods> FurnitureShopCategory::Offers() const {
    std::vector<FurnitureGoods> offers = FurnitureGoods::Of(*category);
    std::erase_if(offers, std::not_fn(&FurnitureGoods::IsUnlocked));
    return offers;
}

void FurnitureShopCategory::CheckNewFurnitureBobble() {
    newBobble->SetActive(std::ranges::any_of(Offers(), &FurnitureGoods::IsNewlyUnlocked));
}

} // namespace gleanwick
