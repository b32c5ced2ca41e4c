/*
 * Lets the player choose wall or ground paint and shows the carried paint beside the pointer.
 * AddTabs fills the tab list that Open picks from, so it has to run first. A tab change goes
 * through OpenTab, which asks the UI manager for a refresh, and UpdateFurnitureInventory hands the
 * list its category. Paint mode itself lives in the game state: OnStateChanged follows it, covers
 * the list, shows the take-back marker and rebuilds the carried picture.
 */
#include "ui/screens/inventory/house_decoration_inventory_ui.h"

#include "core/collections/collection_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "floor/furniture/furniture_category.h"
#include "floor/rooms/room_style.h"
#include "input/actions/brin_input.h"
#include "input/selection/selection_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/inventory/furniture_category_ui.h"
#include "ui/screens/inventory/furniture_inventory_list.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

// Also true while PaintShop lies beneath another state, unlike the test in OnStateChanged, which
// looks at the current state.
bool IsPainting() {
    return Game().stateManager->gameState.ContainsState(GameState::PaintShop);
}

} // namespace

void HouseDecorationInventoryUI::OnAttach() {
    Stack(Widget("Paints").Add<FurnitureInventoryList>().As(list),
          FurnitureInventoryList::TakeBackArea("Game/TakeBackPaint", "ui/categories/walls")
              .OnClick(this, &HouseDecorationInventoryUI::CancelPaintMode)
              .As(takeBackMarker))
        .Hidden()
        .BuildInto(Object());
}

void HouseDecorationInventoryUI::AddTabs(SceneObject& row, FurnitureCategoryUI& owner) {
    for (FurnitureCategory* category : FurnitureCategory::GetAll()) {
        if (category->categoryType != CategoryType::Walls && category->categoryType != CategoryType::Ground) continue;
        auto& tab = row.AddChild(category->name).Add<FurnitureCategoryUI>(*category, &owner);
        tab.onClicked.Add(this, &HouseDecorationInventoryUI::OpenTab);
        furnitureCategoryUis.emplace_back(tab);
    }
}

void HouseDecorationInventoryUI::SceneAwake() {
    Game().stateManager->gameState.onStateChanged.Add(this, &HouseDecorationInventoryUI::OnStateChanged);
}

bool HouseDecorationInventoryUI::IsShown() const {
    return Object().IsActiveSelf();
}

SceneObject& HouseDecorationInventoryUI::Content() const {
    return list->Content();
}

void HouseDecorationInventoryUI::Open() {
    if (ShopManager::IsPaused()) return;
    // A repeated Open on a shown panel leaves the selection mode as it is.
    if (!IsShown()) Game().selectionManager->SetSelectionMode(IDMode::Furniture);
    // Comes before OpenTab, because UpdateFurnitureInventory gives the list no category while the
    // panel is hidden.
    Object().SetActive(true);
    // The tab opened last comes back. The first time it is tab 0, and `at` throws if AddTabs found
    // none.
    OpenTab(currentTab ? *currentTab : *furnitureCategoryUis.at(0));
}

void HouseDecorationInventoryUI::OpenTab(FurnitureCategoryUI& tab) {
    for (const auto& other : furnitureCategoryUis) {
        other == &tab ? other->Select() : other->Deselect();
    }
    // Set before the refresh is requested, since the list's category is read from it.
    currentTab = tab;
    Game().uiManager->UpdateFurnitureInventoryUI();
}

void HouseDecorationInventoryUI::Close() {
    Object().SetActive(false);
    CancelPaintMode();
}

void HouseDecorationInventoryUI::CancelPaintMode() {
    if (IsPainting()) Game().shopManager->StopPaintMode();
}

void HouseDecorationInventoryUI::UpdateFurnitureInventory() {
    list->Show(currentTab && IsShown() ? currentTab->category : nullptr);
}

void HouseDecorationInventoryUI::SelectNextCategory() {
    const auto current = std::ranges::find(furnitureCategoryUis, currentTab) - furnitureCategoryUis.begin();
    const int next = CollectionExtensions::GetNewIndexByStep(furnitureCategoryUis, static_cast<int>(current), 1);
    furnitureCategoryUis.at(next)->Clicked();
}

void HouseDecorationInventoryUI::OnStateChanged() {
    const bool isPainting = Game().stateManager->CurrentGameState() == GameState::PaintShop;
    takeBackMarker->SetActive(isPainting);
    list->SetCovered(isPainting);
    // Dropped on each state change, so that a change within paint mode leaves one picture rather
    // than two, in the style selected now.
    if (dragElement) dragElement->Object().Destroy();
    if (!isPainting) return;

    const FurnitureGoods carried{.roomStyle = RoomStyle::SelectedRoomStyle,
                                 .colorIndex = RoomStyle::SelectedRoomStyleColor};
    // The pivot lies a quarter of the picture's size outside it, 19 units of 76, so the paint
    // stands off the pointer instead of under it.
    carried.Picture(76)
        .Named("CarriedPaint")
        .At(Anchors::BottomLeft)
        .Pivot({-0.25f, 1.25f})
        .IgnoresPointer()
        .MayOverlap()
        .OnCanvas(CanvasOrder::Screens)
        .As(dragElement)
        .Build(Game().uiManager->Object());
}

void HouseDecorationInventoryUI::LateUpdate() {
    if (dragElement) dragElement->MoveToScreenPoint(BrinInput::CursorPosition());
}

} // namespace gleanwick
