#pragma once

#include "engine/base/math.h"
#include "ui/screens/inventory/inventory_panel.h"

#include <map>
#include <memory>
#include <vector>

namespace gleanwick {

class InventoryBox;
class InventoryBoxSlotButton;
class Members;
class Text;

/// The storage panel: a row with a button for each storage box and one that buys another, above the chosen box's slots.
class ItemInventoryUI : public InventoryPanel {
public:
    int maxBoxes = 8;
    /// By the box's position. Beyond the end the last repeats.
    std::vector<Color> boxColors;
    /// Hidden once the player has every box.
    Handle<BrindlewoodButton> newBoxButton;

    ItemInventoryUI() : InventoryPanel(IDMode::Items) {}

    void GameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void Describe(Members& members);

    /// Rebuilds the row of boxes.
    void UpdateBoxUI();
    void SelectBox(const std::shared_ptr<InventoryBox>& box);
    void UpdateNavigationGroup();

private:
    struct BoxButtonUI {
        std::shared_ptr<InventoryBox> inventoryBox;
        Handle<BrindlewoodButton> button;
    };

    void OnAttach() override;
    void OnOpened() override { UpdateNavigationGroup(); }

    void AddBoxButton(const std::shared_ptr<InventoryBox>& box);
    Widget BuyButton();
    int NextBoxPrice() const;
    void SayWhyBuyingIsOff();
    void UpdatePriceColor();

    Handle<SceneObject> boxRow;
    Handle<Text> priceText;
    Handle<SceneObject> buyNote;
    Handle<SceneObject> slotGrid;
    std::vector<BoxButtonUI> boxButtons;
    std::map<Vec2i, Handle<InventoryBoxSlotButton>> itemSlots;
};

} // namespace gleanwick
