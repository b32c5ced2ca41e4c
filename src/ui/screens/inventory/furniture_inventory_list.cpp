#include "ui/screens/inventory/furniture_inventory_list.h"

#include "core/shop/shop_manager.h"
#include "input/touch/device_layout.h"
#include "ui/controls/widgets.h"
#include "ui/screens/inventory/furniture_inventory_button.h"

namespace gleanwick {

namespace {

constexpr int Columns = 4;
constexpr float ListHeight = 250;

bool IsListed(const FurnitureGoods& goods) {
    return (ShopManager::goddessMode || goods.Owned() > 0) && (!goods.roomStyle || goods.IsUnlocked());
}

} // namespace

void FurnitureInventoryList::OnAttach() {
    // Touching an entry takes it out, so a finger needs somewhere else to scroll by.
    const Insets gutter(0, 0, IsHandheld() ? 56 : 0, 0);
    Stack(Scroll(Grid(Columns).Named("Entries").Padding(gutter).Gap(Theme::SmallGap).As(content)),
          Well(Paragraph("Game/FurnitureInventoryEmpty").Centered().TextColor(Theme::SoftTextColor).Width(400))
              .Centered()
              .As(emptyHint))
        .Height(ListHeight)
        .BuildInto(Object());
}

void FurnitureInventoryList::Show(const FurnitureCategory* category) {
    content->DestroyChildren();
    for (const FurnitureGoods& goods : category ? FurnitureGoods::Of(*category) : std::vector<FurnitureGoods>()) {
        if (IsListed(goods)) content->AddChild(goods.Name()).Add<FurnitureInventoryButton>(goods);
    }
    emptyHint->SetActive(content->Children().empty());
}

Widget FurnitureInventoryList::TakeBackArea(std::string term, std::string icon) {
    return Button("TakeBack",
                  Column(Icon(std::move(icon), 84).AlignSelf(Align::Center), Heading(std::move(term)).Centered()))
        .Tint(Palette::Paper)
        .Alpha(0.88f)
        .Centered()
        .Silent()
        .Fill()
        .MayOverlap()
        .Hidden();
}

} // namespace gleanwick
