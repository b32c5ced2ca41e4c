/*
 * Fills a scrolling grid with what the player has of one category, or shows a hint when there is
 * nothing. Show rebuilds the grid and remembers whether it came out empty, and SetCovered
 * remembers whether something lies over the list. The hint appears only when the list is empty and
 * uncovered, so both methods work it out from the same two flags.
 */
#include "ui/screens/inventory/furniture_inventory_list.h"

#include "core/shop/shop_manager.h"
#include "floor/furniture/furniture_category.h"
#include "input/touch/device_layout.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"
#include "ui/screens/inventory/furniture_inventory_button.h"

#include <algorithm>

namespace gleanwick {

namespace {

constexpr int Columns = 4;
constexpr float ListHeight = 250;

bool IsListed(const FurnitureGoods& goods) {
    // Goddess mode lifts the need to own the goods, but not the need for a room style to be
    // unlocked: an owned style that is still locked stays off the list.
    return (ShopManager::goddessMode || goods.Owned() > 0) && (!goods.roomStyle || goods.IsUnlocked());
}

bool OwnsAnythingElse(const FurnitureCategory* shown) {
    return std::ranges::any_of(FurnitureCategory::GetAll(), [shown](const FurnitureCategory* category) {
        // Hidden categories are left out, as the hint would otherwise send the player to look for
        // a tab that is not there.
        return category != shown && !category->hidden && std::ranges::any_of(FurnitureGoods::Of(*category), IsListed);
    });
}

} // namespace

void FurnitureInventoryList::OnAttach() {
    // Touching an entry takes it out, so a finger needs somewhere else to scroll by.
    const Insets gutter(0, 0, IsHandheld() ? 56 : 0, 0);
    Stack(Scroll(Grid(Columns).Named("Entries").Padding(gutter).Gap(Theme::SmallGap).As(content)),
          Well(Paragraph().Centered().TextColor(Theme::SoftTextColor).Width(400).As(emptyText))
              .Named("Empty")
              .Centered()
              .As(emptyHint))
        .Height(ListHeight)
        .BuildInto(Object());
}

void FurnitureInventoryList::Show(const FurnitureCategory* category) {
    content->DestroyChildren();
    // No category gives an empty vector and so takes the same path as a category without goods,
    // ending at the hint.
    for (const FurnitureGoods& goods : category ? FurnitureGoods::Of(*category) : std::vector<FurnitureGoods>()) {
        if (IsListed(goods)) content->AddChild(goods.Name()).Add<FurnitureInventoryButton>(goods);
    }
    isEmpty = content->Children().empty();
    emptyHint->SetActive(isEmpty && !covered);
    // What was just bought may wait under another tab, where a player would not think to look.
    if (isEmpty) {
        // Chosen even while the list is covered, because SetCovered only switches the hint on and
        // off and does not touch its wording.
        emptyText->SetTerm(OwnsAnythingElse(category) ? "Game/FurnitureInventoryEmptyHere"
                                                      : "Game/FurnitureInventoryEmpty");
    }
}

void FurnitureInventoryList::SetCovered(bool isCovered) {
    covered = isCovered;
    // Before OnAttach there is no hint to switch. The flag is kept, and Show takes it into
    // account.
    if (emptyHint) emptyHint->SetActive(isEmpty && !covered);
}

Widget FurnitureInventoryList::TakeBackArea(std::string term, std::string icon) {
    // Returned hidden and not yet built, so that the panel can add its own click and hover
    // handlers and decide when it appears.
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
