/*
 * Builds and fills two cards in the top right corner, one for an item and one for a box. The Show
 * methods choose the card and fill it, and `itemRenderer` and `boxRenderer` remember whose it is;
 * an item from the inventory leaves `itemRenderer` empty. UpdateTagList then keeps the chips,
 * discount and hints of a placed or carried item current as its place changes. LateUpdate follows
 * the number of items in the box and moves the cards aside when the item card would cover the bin.
 */
#include "ui/hud/hover_info/hover_info_ui.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/canvas/element.h"
#include "engine/canvas/text.h"
#include "engine/render/screen.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "input/actions/brin_input.h"
#include "input/touch/device_layout.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/rarity_level.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"
#include "ui/hud/bin.h"
#include "ui/hud/hover_info/box_seller.h"
#include "ui/hud/hover_info/item_info_tag.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

/// Below the top bar's buttons.
constexpr Vec2 CardsInTheCorner{-Theme::ScreenMargin, -130};
/// Beside the HUD's column of buttons the card stands below the floor's notes, which hang from the top middle.
constexpr float CardBesideTheBinTop = -190;
/// Between the lines of the item card.
constexpr float HintGap = 10;
// KeepTheBinInSight also subtracts this from the card's width to learn how wide a hint may run, so
// the card and that measurement have to share it.
constexpr Insets CardPadding{22, 16, 22, 16};

constexpr Color decoUnlockedColor = Palette::Cream;
constexpr Color decoLockedColor = Palette::Lighter(Palette::Lilac, 0.6f);

using RankedChips = std::vector<std::pair<float, ItemInfoTag*>>;

// Moves each chip to the end in turn, starting with the highest rank, which leaves them sorted.
// Chips with ranks 2.5, 4 and 2.5 end up as 4, then both 2.5 in their former order, because the
// sort is stable.
void ArrangeBestFirst(RankedChips chips) {
    std::ranges::stable_sort(chips, std::greater{}, &RankedChips::value_type::first);
    for (const auto& [rank, chip] : chips) {
        chip->Object().SetAsLastSibling();
    }
}

// The chips get no renderer, so they show the score of the tag alone and not that of a placed
// item. An empty list hides the holder, so that it leaves no bare row.
void ShowSmallChips(SceneObject& holder, const std::vector<ItemTag*>& tags) {
    holder.DestroyChildren();
    holder.SetActive(!tags.empty());
    SceneObject& row = Wrap().Gap(6).Build(holder);
    for (ItemTag* tag : tags) {
        ItemInfoTag::Create(row).Initialize(*tag);
    }
}

// The term that tells why a carried item can't be placed, or an empty string when there is nothing
// to say. Without furniture or without a refusal, a hanging item still gets the rail term.
std::string RefusalTerm(const ItemRenderer& carried) {
    switch (carried.refusal) {
    case PlaceRefusal::TooTall: return "Game/TooTallHere";
    case PlaceRefusal::Full: return "Game/NoRoomHere";
    case PlaceRefusal::WrongKind: return carried.item->IsHanging() ? "Game/HangsOnARail" : "Game/StandsOnATop";
    case PlaceRefusal::None:
    case PlaceRefusal::NoFurniture: break;
    }
    return carried.item->IsHanging() ? "Game/HangsOnARail" : "";
}

} // namespace

void HoverInfoUI::OnAttach() {
    Column(ItemCard(), BoxCard())
        .Width(430)
        .Gap(12)
        .IgnoresPointer()
        .At(Anchors::TopRight, CardsInTheCorner)
        .OnCanvas(CanvasOrder::Hud + 1)
        .BuildInto(Object());
    // The hint's handle is filled while the cards are built, so it can't be used before this
    // point. Its text never changes, and ShowLockHint only switches it on and off.
    putBackHint->replaceInputButtons = true;
    putBackHint->inputMappings = {{"Button", "Interface/Cancel"}};
    putBackHint->SetTerm("Game/PutBackHint");
    putBackHint->Object().SetActive(false);
}

Widget HoverInfoUI::ItemCard() {
    // A bar laid across the old price. ShowDiscount switches it together with the reduced price.
    Widget strike = Stack().OnPlate(Theme::WarningTextColor, PlateShape::Flat(2)).Fill({-3, 17, -3, 15}).MayOverlap();
    Widget price = Row(Icon("ui/coin", 34), Stack(Label().Bold().As(priceText), strike.As(oldPriceDiscountedTagObject)),
                       Label().Bold().TextColor(Theme::GoodTextColor).As(discountedPriceText))
                       .Gap(Theme::SmallGap);
    return Panel(
               Column(Column(Row(Label().Bold().FontSize(30).MaxLines(2).Grow().As(nameText), price.As(priceTagObject)),
                             Row(Caption().Grow().As(rarityText), Caption().As(itemLevel)))
                          .Gap(0),
                      Column().Named("Tags").Gap(6).As(tagHolder),
                      Row(Icon("ui/lock", 32), Label("Game/ItemLocked").FontSize(25).Bold())
                          .Gap(Theme::SmallGap)
                          .As(lockedTagObject),
                      Caption().FontSize(20).Named("Hint").As(lockHint),
                      Caption().FontSize(20).Named("PutBack").As(putBackHint))
                   .Gap(HintGap))
        .Named("ItemInfo")
        .Padding(CardPadding)
        .Appears(Entrance::FromRight)
        .As(header)
        .As(itemInfoObject)
        .Hidden();
}

Widget HoverInfoUI::BoxCard() {
    return Panel(Column(Row(Icon("ui/storage", 56),
                            Column(Label().Bold().MaxLines(1).As(boxPersonName),
                                   Row(Caption("General/NoBoxMessage"), Caption().As(boxItemCount)).Gap(6))
                                .Gap(0)
                                .Grow()),
                        Column().Named("Tags").As(boxTagHolder))
                     .Gap(10))
        .Named("BoxInfo")
        .Padding({22, 16, 22, 16})
        .Appears(Entrance::FromRight)
        .As(boxInfoObject)
        .Hidden();
}

// Items

void HoverInfoUI::Show(ItemRenderer& renderer) {
    if (Game().shopManager->ShopIsClosed()) return Hide(renderer);
    const Item& item = *renderer.item;
    // Set before the calls below, because ShowLockHint reads the renderer from the field. Clearing
    // the last one makes the next UpdateTagList level the new chips even if grid and refusal are
    // the same.
    itemRenderer = renderer;
    lastItemRenderer = nullptr;
    // The box that an item was taken from no longer matters once the item is in hand, and its card would stand in
    // the way of the bin.
    if (renderer.isDragging && boxRenderer) Hide(*boxRenderer);
    ShowItem(item, renderer.lockedAsDecoration);
    ShowDiscount(renderer.IsDiscounted());
    ShowLockHint(!renderer.pickedUp && !renderer.isDragging);

    tagHolder->DestroyChildren();
    tagHolder->SetActive(item.canBeBought && !renderer.lockedAsDecoration);
    RankedChips chips;
    for (ItemTag* tag : item.tags) {
        ItemInfoTag& chip = ItemInfoTag::Create(*tagHolder, ItemInfoTag::Style::Bar);
        // Initialize returns whole levels, so chips of the same level keep the order of the item's
        // tags here. UpdateTagList ranks them more finely, with the fill included.
        chips.emplace_back(chip.Initialize(*tag, &renderer), &chip);
    }
    ArrangeBestFirst(std::move(chips));
}

void HoverInfoUI::ShowFromInventory(const Item& item) {
    if (Game().shopManager->ShopIsClosed()) return ForceHideItem();
    // The card is no longer that of a placed item, which must not hide it when the pointer leaves.
    itemRenderer = nullptr;
    ShowItem(item, false);
    ShowDiscount(false);
    // With false and no renderer, both hints are hidden and nothing is read from the empty handle.
    ShowLockHint(false);
    ShowSmallChips(*tagHolder, item.canBeBought ? item.tags : std::vector<ItemTag*>{});
}

void HoverInfoUI::ShowItem(const Item& item, bool isLocked) {
    itemInfoObject->SetActive(true);
    header->color = isLocked ? decoLockedColor : decoUnlockedColor;
    lockedTagObject->SetActive(isLocked);
    nameText->SetTermOnce(item.LocaID());
    rarityText->SetTermOnce(item.rarityLevel->LocaID());
    itemLevel->SetTermWithParameter("General/ItemLevel", "Number", "1");
    priceTagObject->SetActive(item.canBeBought && !isLocked);
    // Both prices are filled in each time, so that ShowDiscount can later switch between them
    // without knowing the item.
    priceText->SetText(StringExtensions::ToMoneyString(item.GetIngamePrice(false)));
    discountedPriceText->SetText(StringExtensions::ToMoneyString(item.GetIngamePrice(true)));
}

void HoverInfoUI::ShowDiscount(bool discounted) {
    oldPriceDiscountedTagObject->SetActive(discounted);
    discountedPriceText->Object().SetActive(discounted);
}

// Sets both hint lines. The put-back line depends on the carried item alone; the other line gives
// the reason for a refusal, or how to lock and unlock the item if `show` is set. `show` may only
// be true while `itemRenderer` is set.
void HoverInfoUI::ShowLockHint(bool show) {
    // A carried item that fits nowhere near goes back where it came from, and the card says how.
    const bool carriedWithoutSpot =
        itemRenderer && itemRenderer->isDragging && itemRenderer->refusal != PlaceRefusal::None;
    putBackHint->Object().SetActive(carriedWithoutSpot && !BrinInput::IsTouchscreen());
    // Nothing else tells a player why a carried item finds no place where it is held.
    if (const std::string refusal = itemRenderer && itemRenderer->isDragging ? RefusalTerm(*itemRenderer) : "";
        !show && !refusal.empty()) {
        lockHint->Object().SetActive(true);
        // One line serves both purposes, so each branch sets the button replacement anew and
        // doesn't rely on what the other left.
        lockHint->replaceInputButtons = false;
        lockHint->SetTerm(refusal);
        return;
    }
    // `show` has to be tested first, because the renderer is empty for an item from the inventory.
    lockHint->Object().SetActive(show && itemRenderer->item->canBeBought && !BrinInput::IsTouchscreen());
    if (!lockHint->Object().IsActiveSelf()) return;
    lockHint->replaceInputButtons = true;
    lockHint->inputMappings = {{"Button", "Interface/RightClick"}};
    const std::string term = itemRenderer->lockedAsDecoration ? "Game/UnlockHint" : "Game/LockHint";
    // On a gamepad "Game/LockHint" becomes "Game/LockHintGamepad".
    lockHint->SetTerm(BrinInput::IsGamePad() ? term + "Gamepad" : term);
}

void HoverInfoUI::Hide(const ItemRenderer& renderer) {
    // The pointer may reach the next item before the last one reports that it was left. If B is
    // already shown, a late call for A leaves B's card up.
    if (itemRenderer == &renderer) ForceHideItem();
}

void HoverInfoUI::ForceHideItem() {
    // `itemRenderer` stays set, so it doesn't tell whether the card is visible.
    itemInfoObject->SetActive(false);
}

void HoverInfoUI::UpdateTagList() {
    FurniturePlacementGrid* grid = FurniturePlacementGrid::GetTemporaryGrid();
    if (!IsActiveAndEnabled() || !itemRenderer) return;
    // Levelling and sorting are skipped unless the grid, the item or the refusal has changed since
    // the last time.
    if (lastGridToCheck == grid && lastItemRenderer == itemRenderer && lastRefusal == itemRenderer->refusal) return;
    lastGridToCheck = grid;
    lastItemRenderer = itemRenderer;
    lastRefusal = itemRenderer->refusal;

    RankedChips chips;
    for (ItemInfoTag* chip : tagHolder->GetAllInChildren<ItemInfoTag>(true)) {
        chips.emplace_back(chip->RecalculateLevel(*itemRenderer), chip);
    }
    // Without a grid the chips get new levels but keep their order.
    if (grid) ArrangeBestFirst(std::move(chips));
    ShowDiscount(itemRenderer->IsDiscounted());
    ShowLockHint(!itemRenderer->isDragging);
}

// Boxes

void HoverInfoUI::Show(BoxRenderer& box) {
    if (!box.HasBox()) return;
    boxRenderer = box;
    // Only one of the two cards is wanted at a time, so the item card makes way.
    ForceHideItem();
    boxInfoObject->SetActive(true);
    ShowSeller(*boxPersonName, *box.GetItemBox());
    ShowSmallChips(*boxTagHolder, box.GetItemBox()->tags);
    ShowItemCount();
}

void HoverInfoUI::ShowItemCount() {
    // Remembered so that LateUpdate can tell when items have been taken out and rewrite the text
    // only then.
    shownItemCount = boxRenderer->GetItemBox()->items.size();
    boxItemCount->SetText(std::to_string(shownItemCount));
}

void HoverInfoUI::Hide(const BoxRenderer& /*box*/) {
    boxRenderer = nullptr;
    boxInfoObject->SetActive(false);
}

void HoverInfoUI::LateUpdate() {
    // The card stays up while the player unpacks.
    if (boxRenderer && boxRenderer->GetItemBox()->items.size() != shownItemCount) ShowItemCount();
    KeepTheBinInSight();
}

void HoverInfoUI::KeepTheBinInSight() {
    // A handheld's layout places the card away from its bin.
    if (IsHandheld()) return;
    // `cards` is the column that holds both cards and gets moved, while `card` further down is the
    // item card, which is only measured.
    Element& cards = Element::Of(Object());
    SceneObject* bin = itemInfoObject->IsActiveInHierarchy() ? ShownBin() : nullptr;
    if (!bin) {
        // The flag is cleared in the same step, so the column is put back once and then left
        // alone.
        if (std::exchange(besideTheBin, false)) cards.SetAnchoredPosition(CardsInTheCorner);
        return;
    }
    Element& card = Element::Of(*itemInfoObject);
    // Screen pixels per layout unit: a card 430 wide that covers 645 pixels gives 1.5. The lower
    // bound of 1 avoids a division by zero while the card has no width.
    const float scale = card.ScreenRect().Width() / std::max(card.Size().x, 1.f);
    const Rect binRect = Element::Of(*bin).ScreenRect();
    if (!besideTheBin) {
        // The card grows by a line when the carried item finds no spot, and by another when it says why: it is
        // placed for its tallest, so that it does not jump as the pointer goes from spot to spot.
        const float line =
            putBackHint->Object().Get<Text>()->MeasureHeight(card.Size().x - CardPadding.Total().x) + HintGap;
        const bool mayPutBack = !BrinInput::IsTouchscreen();
        // Counts the lines that may still appear, from 0 to 2. The put-back line isn't counted on
        // a touchscreen, where it is never shown.
        const int hiddenLines =
            int{!lockHint->Object().IsActiveSelf()} + int{mayPutBack && !putBackHint->Object().IsActiveSelf()};
        // Screen y grows upwards, so the card's growth lowers its bottom edge. With the edge at
        // 400, two hidden lines of 40 units and a scale of 1.5, it could reach down to 280.
        const float lowest = card.ScreenRect().min.y - static_cast<float>(hiddenLines) * line * scale;
        // Once true, this isn't measured again until the bin goes. Beside the bin the card no
        // longer stands where the test assumes, and the answer could flip back and forth.
        besideTheBin = lowest < binRect.max.y + Theme::SmallGap * scale;
        if (!besideTheBin) return;
    }
    // The distance from the right edge of the screen to the bin's left edge, in layout units. On a
    // screen 1920 wide with the bin starting at 1620 and a scale of 1.5, that is 200 plus the gap;
    // it is negated below because the column hangs from the top right.
    const float fromTheRight = (static_cast<float>(Screen::Size().x) - binRect.min.x) / scale + Theme::SmallGap;
    const Vec2 beside{-fromTheRight, CardBesideTheBinTop};
    if (cards.AnchoredPosition() != beside) cards.SetAnchoredPosition(beside);
}

SceneObject* HoverInfoUI::ShownBin() {
    const Bin* bins = Game().uiManager->binUI.Get();
    if (!bins) return nullptr;
    // The first bin that is visible in this order counts. Null tells the caller that there is
    // nothing to make way for.
    for (const Handle<SceneObject>& bin : {bins->itemBin, bins->itemFurnitureStyleBin, bins->furnitureBin}) {
        if (bin && bin->IsActiveInHierarchy()) return bin.Get();
    }
    return nullptr;
}

} // namespace gleanwick
