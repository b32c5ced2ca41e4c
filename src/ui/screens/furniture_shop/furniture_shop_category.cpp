/*
 * Builds one tab of the shop and decides what it may sell at the moment. Its queries go through
 * Offers, which takes the goods of the category and drops what IsOffered refuses, so the tab's
 * visibility, its marker for new goods and the list that the shop screen builds all rest on the
 * same selection.
 */
#include "ui/screens/furniture_shop/furniture_shop_category.h"

#include "core/lifecycle/game_manager.h"
#include "floor/furniture/furniture_category.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_template.h"
#include "input/touch/handheld_helpers.h"
#include "ui/controls/widgets.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {
namespace {

/// Null for whatever the tutorial does not sell.
const TutorialStep* TutorialStepOf(const FurnitureGoods& goods) {
    const FurnitureTemplate* piece = goods.furnitureID ? goods.furnitureID->furnitureTemplate : nullptr;
    return piece && piece->isShownDuringTutorialStep ? piece->tutorialStep : nullptr;
}

bool IsOffered(const FurnitureGoods& goods) {
    const TutorialManager& tutorial = *Game().tutorialManager;
    // While the tutorial blocks the shop, room styles still follow their own unlock state, and the
    // rest needs a tutorial step.
    if (!tutorial.FurnitureShopIsBlocked() || goods.roomStyle) return goods.IsUnlocked();
    const TutorialStep* step = TutorialStepOf(goods);
    return step && (tutorial.CheckStepDone(step) || tutorial.CheckStepActive(step));
}

} // namespace

void FurnitureShopCategory::OnAttach() {
    Tile(category->name,
         Row(Icon(std::string(category->sprite.Name())), Label("Game/" + category->locaID).Bold().Grow(),
             Chip("Game/NewMarker", Palette::Rose).Named("New").As(newBobble))
             .Gap(12))
        .Height(62)
        .Padding({14, 0, 10, 0})
        .Add<FingerSized>(FingerSized::InTallWindow)
        .As(button)
        .BuildInto(Object());
}

std::vector<FurnitureGoods> FurnitureShopCategory::Offers() const {
    std::vector<FurnitureGoods> offers = FurnitureGoods::Of(*category);
    std::erase_if(offers, std::not_fn(IsOffered));
    return offers;
}

bool FurnitureShopCategory::CheckIfEnabled() const {
    const TutorialManager& tutorial = *Game().tutorialManager;
    // No offers means not enabled, as any_of is false for an empty list. During the block one
    // offer must have an active step: a tab whose steps are all done still has offers, yet counts
    // as disabled.
    return std::ranges::any_of(Offers(), [&tutorial](const FurnitureGoods& goods) {
        const TutorialStep* step = TutorialStepOf(goods);
        return !tutorial.FurnitureShopIsBlocked() || (step && tutorial.CheckStepActive(step));
    });
}

void FurnitureShopCategory::CheckNewFurnitureBobble() {
    newBobble->SetActive(std::ranges::any_of(Offers(), &FurnitureGoods::IsNewlyUnlocked));
}

} // namespace gleanwick
