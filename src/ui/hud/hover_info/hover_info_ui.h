#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "floor/furniture/furniture_enums.h"

namespace gleanwick {

class BoxRenderer;
class FurniturePlacementGrid;
class Item;
class ItemRenderer;
class Locale;
class Plate;
class Text;
class Widget;

/// The cards that tell what the item or the box under the pointer is.
class HoverInfoUI : public BrinBehaviour {
public:
    void Show(ItemRenderer& renderer);
    /// Only if that renderer is the one shown.
    void Hide(const ItemRenderer& renderer);
    void ShowFromInventory(const Item& item);
    void ForceHideItem();

    void Show(BoxRenderer& box);
    void Hide(const BoxRenderer& box);

    /// Levels the chips for where the dragged item is now, best first.
    void UpdateTagList();

private:
    void OnAttach() override;
    void LateUpdate() override;

    Widget ItemCard();
    Widget BoxCard();
    void ShowItem(const Item& item, bool isLocked);
    void ShowDiscount(bool discounted);
    void ShowLockHint(bool show);
    void ShowItemCount();
    /// Moves the item card beside the recycling bin if in its corner it would reach down over it.
    void KeepTheBinInSight();
    static SceneObject* ShownBin();

    Handle<SceneObject> itemInfoObject;
    Handle<Plate> header;
    Handle<Locale> nameText;
    Handle<Locale> rarityText;
    Handle<Locale> itemLevel;
    Handle<SceneObject> priceTagObject;
    Handle<Text> priceText;
    Handle<SceneObject> oldPriceDiscountedTagObject;
    Handle<Text> discountedPriceText;
    Handle<SceneObject> lockedTagObject;
    Handle<Locale> lockHint;
    /// The way back for a carried item that has no spot where it is held.
    Handle<Locale> putBackHint;
    Handle<SceneObject> tagHolder;

    Handle<SceneObject> boxInfoObject;
    Handle<Locale> boxPersonName;
    Handle<Text> boxItemCount;
    Handle<SceneObject> boxTagHolder;

    Handle<ItemRenderer> itemRenderer;
    Handle<BoxRenderer> boxRenderer;
    std::size_t shownItemCount = 0;
    /// What the chips were last levelled for.
    Handle<FurniturePlacementGrid> lastGridToCheck;
    Handle<ItemRenderer> lastItemRenderer;
    PlaceRefusal lastRefusal = PlaceRefusal::None;
    /// The card stands beside the bin until the bin goes, so that it moves at most once while something is carried.
    bool besideTheBin = false;
};

} // namespace gleanwick
