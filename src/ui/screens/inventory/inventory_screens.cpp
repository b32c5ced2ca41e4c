/*
 * Assembles the inventory dock: a column with the tab row on top and the two panels after it, so
 * that a shown panel lifts the tabs. The tabs are built first because AddPanel hooks into their
 * clicks. The panels are linked as siblings once both exist, and a switch component on the dock
 * gets them both.
 */
#include "ui/screens/inventory/inventory_screens.h"

#include "engine/io/asset_files.h"
#include "input/touch/device_layout.h"
#include "ui/controls/widgets.h"
#include "ui/screens/inventory/furniture_inventory_ui.h"
#include "ui/screens/inventory/house_decoration_inventory_ui.h"
#include "ui/screens/inventory/inventory_check_open_or_close.h"
#include "ui/screens/inventory/item_inventory_ui.h"
#include "ui/screens/inventory/storage_expansion_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

// The name also forms the label's term: "Storage" gives "Game/TabStorage".
Widget InventoryTab(const std::string& name, std::string icon) {
    return Tab(name, Row(Icon(std::move(icon), 38), Label("Game/Tab" + name).Bold()).Gap(Theme::SmallGap))
        .MinHeight(IsHandheld() ? 72 : 52);
}

template <class T>
T& AddPanel(SceneObject& dock, std::string name, const Handle<BrindlewoodButton>& tab) {
    T& panel = dock.AddChild(std::move(name)).Add<T>();
    panel.tab = tab;
    // A click calls Open, which closes the panel when it is already shown, so the tab works as a
    // toggle.
    tab->onClick.Add(&panel, [&panel] { panel.Open(); });
    return panel;
}

} // namespace

void AddInventoryScreens(UIManager& ui) {
    Handle<BrindlewoodButton> storageTab;
    Handle<BrindlewoodButton> furnitureTab;
    // With no panel shown the tabs stand on the screen's lower edge.
    SceneObject& dock = Column(Row(InventoryTab("Storage", "ui/storage").As(storageTab),
                                   InventoryTab("Furniture", "ui/stock").As(furnitureTab))
                                   .Gap(Theme::SmallGap)
                                   .Padding({Theme::PanelRadius, 0, 0, 0}))
                            .Named("Inventory")
                            .Gap(0)
                            .At(Anchors::BottomLeft, {Theme::ScreenMargin, 0})
                            .OnCanvas(CanvasOrder::Hud)
                            .Build(ui.Object());
    ui.inventoryUI = dock;

    auto& storage = AddPanel<ItemInventoryUI>(dock, "ItemInventory", storageTab);
    // Fills the fields that Describe lists. It has to happen before UpdateBoxUI, which reads the
    // colours and the limit.
    AssetFiles::Read("data/scene/item_inventory_ui.json", storage);
    // Stands beside the dock, not in its column. No handle is needed, as it listens for offers
    // itself.
    ui.Object().AddChild("StorageExpansion").Add<StorageExpansionUI>();
    ui.itemInventoryUI = storage;

    auto& furniture = AddPanel<FurnitureInventoryUI>(dock, "FurnitureInventory", furnitureTab);
    ui.furnitureInventoryUI = furniture;
    // The handle is copied, so the furniture panel must have set its own by now.
    ui.houseDecorationInventoryUI = furniture.houseDecorationInventoryUI;

    storage.sibling = furniture;
    furniture.sibling = storage;
    auto& modeSwitch = dock.Add<InventoryCheckOpenOrClose>();
    modeSwitch.itemInventoryUI = storage;
    modeSwitch.furnitureInventoryUI = furniture;
}

} // namespace gleanwick
