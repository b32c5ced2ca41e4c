/*
 * Shows the storage boxes as a row of buttons and the chosen box as a grid of slots. GameStart
 * builds the slots, and AfterGameStart fills the row and gives the slots their first box, so the
 * two depend on that order. The row is rebuilt from the item inventory's boxes whenever their
 * number changes, and the count of its buttons then decides the next price and whether another box
 * is on sale. After a rebuild SelectBox must follow, as new buttons are unmarked.
 */
#include "ui/screens/inventory/item_inventory_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/io/members.h"
#include "floor/rooms/progression_manager.h"
#include "input/navigation/navigation_group.h"
#include "input/touch/device_layout.h"
#include "input/touch/handheld_helpers.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_inventory.h"
#include "platform/integration/platform_integration.h"
#include "ui/controls/hover_note.h"
#include "ui/controls/widgets.h"
#include "ui/screens/inventory/inventory_box_slot_button.h"
#include "ui/tutorial/tutorial_disable_button.h"

namespace gleanwick {

namespace {

constexpr float BoxButtonSize = 52;
/// The row has room for this many that are widened for a finger.
constexpr std::size_t MostWideBoxButtons = 5;

} // namespace

void ItemInventoryUI::OnAttach() {
    // Why the buy button is off, beside it, so that nothing moves when it comes.
    Widget note = Caption("Game/StorageSaveCoins")
                      .Named("BuyNote")
                      .RightAligned()
                      .MaxLines(2)
                      .MaxWidth(300)
                      .Height(BoxButtonSize)
                      .As(buyNote)
                      .Hidden();
    // The box row grows into the free width, which keeps the note and the buy button at the right
    // end. The handles used below are filled by this call.
    BuildPanel(Column(Row(Row().Named("Boxes").Gap(4).As(boxRow).Grow(), std::move(note), BuyButton()).Gap(4),
                      Column().Named("Slots").As(slotGrid))
                   .Gap(12));
    // A dragged item rides above the finger, and could not reach slots at the very bottom of the screen.
    if (IsHandheld()) boxRow->Parent()->SetAsLastSibling();
}

void ItemInventoryUI::Describe(Members& members) {
    members("maxBoxes", maxBoxes);
    members("boxColors", boxColors);
    // AddBoxButton falls back on the last colour. With no colours, size() - 1 would wrap round and
    // index 0 would be read from an empty vector.
    members.Check(!boxColors.empty(), "boxColors", "must not be empty");
}

void ItemInventoryUI::GameStart(BrinSaveGame& /*save*/) {
    const Vec2i size = Game().itemInventory->boxSize;
    // Clears an earlier grid and its handles, so that another start does not double the slots.
    slotGrid->DestroyChildren();
    itemSlots.clear();
    SceneObject& grid = Grid(size.x).Gap(Theme::SmallGap).Build(*slotGrid);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Names count row by row from 1: in a grid 4 wide, the slot at x 2, y 1 is Slot7.
            auto& slot = grid.AddChild(fmt::format("Slot{}", y * size.x + x + 1)).Add<InventoryBoxSlotButton>();
            slot.slot = {x, y};
            itemSlots[slot.slot] = slot;
        }
    }
    Close();
    Select();
}

void ItemInventoryUI::AfterGameStart(BrinSaveGame& /*save*/) {
    // The gate may be applied before or after this point, so the note is set both on its signal
    // and once right here.
    if (TutorialDisableButton* gate = TutorialDisableButton::Of(*newBoxButton)) {
        gate->onApplied.Add(this, &ItemInventoryUI::SayWhyBuyingIsOff);
    }
    SayWhyBuyingIsOff();
    Game().shopManager->onMoneyChanged.Add(this, &ItemInventoryUI::UpdatePriceColor);
    const auto& boxes = Game().itemInventory->itemBoxes;
    // Creates the buttons that SelectBox marks. `front` needs at least one box.
    UpdateBoxUI();
    SelectBox(boxes.front());
    // Covers a save that already has extra boxes; a purchase triggers the same achievement in
    // StorageExpansionUI.
    if (boxes.size() > 1) PlatformIntegration::Instance().TriggerAchievement("Inventory Spaces");
}

void ItemInventoryUI::UpdateBoxUI() {
    boxRow->DestroyChildren();
    boxButtons.clear();
    for (const std::shared_ptr<InventoryBox>& box : Game().itemInventory->itemBoxes) {
        AddBoxButton(box);
    }
    // With six or more boxes each button gets the fixed width, so that six take 6 * 52 + 5 * 4 =
    // 332 units.
    if (boxButtons.size() > MostWideBoxButtons) {
        for (const BoxButtonUI& entry : boxButtons) {
            entry.button->GetElement().EditLayout().width = BoxButtonSize;
        }
    }
    // At the default limit of 8 the button stays for seven boxes and goes with the eighth.
    newBoxButton->Object().SetActive(std::ssize(boxButtons) < maxBoxes);
    // Follows the loop, because NextBoxPrice counts the buttons.
    priceText->SetText(std::to_string(NextBoxPrice()));
    UpdatePriceColor();
    // Last, since the row's old controls are gone and the new ones have to be collected.
    UpdateNavigationGroup();
}

void ItemInventoryUI::AddBoxButton(const std::shared_ptr<InventoryBox>& box) {
    // Read before the new entry is added, so the first box gets colour 0. With three colours, the
    // fifth box gets min(4, 2) = 2.
    box->color = boxColors[std::min(boxButtons.size(), boxColors.size() - 1)];
    BoxButtonUI& entry = boxButtons.emplace_back(box);
    Tile(fmt::format("Box{}", boxButtons.size()), Icon("ui/storage_blank", 40).Tint(box->color))
        .Size(BoxButtonSize)
        .Add<FingerSized>()
        .Padding(0)
        .Centered()
        .OnClick(this, [this, box] { SelectBox(box); })
        .As(entry.button)
        .Build(*boxRow);
}

Widget ItemInventoryUI::BuyButton() {
    return Button("NewBox", Row(Icon("ui/plus", 22), Icon("ui/coin", 28),
                                Label().FontSize(Theme::SmallTextSize).Bold().As(priceText))
                                .Gap(4))
        .Height(BoxButtonSize)
        .MinHeight(0)
        .MinWidth(0)
        .Add<FingerSized>()
        .Padding({10, 0, 10, 0})
        .Add<HoverNote>("Game/StorageMoreNote")
        .OnClick(this, [this] { Game().progressionManager->OpenStorageExpansionUI(NextBoxPrice(), *this); })
        .As(newBoxButton);
}

// A greyed price that the till covers would look like a fault: the first days keep the coins for the shop.
void ItemInventoryUI::SayWhyBuyingIsOff() {
    buyNote->SetActive(TutorialDisableButton::Disables(*newBoxButton));
}

// As the furniture shop's prices, a price that the till does not cover shows in the warning colour.
void ItemInventoryUI::UpdatePriceColor() {
    priceText->SetColor(Game().shopManager->HasMoney(NextBoxPrice()) ? Theme::TextColor : Theme::WarningTextColor);
}

int ItemInventoryUI::NextBoxPrice() const {
    return Game().progressionManager->NextStorageBoxPrice(static_cast<int>(boxButtons.size()));
}

void ItemInventoryUI::SelectBox(const std::shared_ptr<InventoryBox>& box) {
    for (const BoxButtonUI& entry : boxButtons) {
        // Compares pointers, so the very box from the inventory must be passed, not a copy with
        // equal contents.
        entry.button->SetChosen(entry.inventoryBox == box);
    }
    for (const auto& [position, slot] : itemSlots) {
        slot->Show(box);
    }
}

void ItemInventoryUI::UpdateNavigationGroup() {
    PointAtControlsOnTheirEdge();
    navigationGroup->UpdateDynamicButtons(*panel);
    // Focus starts on the slots, not on the box buttons above them.
    navigationGroup->defaultSelected = slotGrid->GetInChildren<Selectable>(true);
}

} // namespace gleanwick
