#pragma once

#include "floor/furniture/furniture_enums.h"
#include "ui/screens/inventory/inventory_panel.h"

#include <string>
#include <vector>

namespace gleanwick {

class FurnitureCategory;
class FurnitureCategoryUI;
class FurnitureInventoryList;
class HouseDecorationInventoryUI;

/// What the player owns and has not placed: furniture, decoration items and, through the paint panel, paint.
/// While one of the first two is carried, the list is where it can be put away again.
class FurnitureInventoryUI : public InventoryPanel {
public:
    FurnitureInventoryUI() : InventoryPanel(IDMode::Furniture) {}

    using InventoryPanel::Open;
    void Open(FurnitureCategoryUI& opened);
    /// Nothing happens for a category without a tab.
    void Open(const FurnitureCategory* category);
    void Close() override;
    void ShowFurnitureInventory(bool show);
    void EnableNavigation() override;

    void ShowNextCategory() { ShowCategoryByStep(1); }
    void ShowPreviousCategory() { ShowCategoryByStep(-1); }
    void NextSubCategory();
    void UpdateFurnitureInventory();
    void UpdateNavigationGroup();

    void TakeBackFurniture();

    void BeforeGameStart(BrinSaveGame& save) override;

    FurnitureCategory* currentCategory = nullptr;
    Handle<HouseDecorationInventoryUI> houseDecorationInventoryUI;

protected:
    void OnAttach() override;
    void OnOpened() override;
    void Update() override;

private:
    FurnitureCategoryUI& AddTab(SceneObject& row, std::string name, FurnitureCategory& category,
                                FurnitureCategoryUI* parent);
    void AddGroup(std::string name, std::initializer_list<CategoryType> types);
    void MarkTabs(const FurnitureCategoryUI& opened);
    void ShowCategoryByStep(int step);
    bool ShowsPaint() const;
    SceneObject& Content() const;

    void OnStateChanged();
    void EnteredTakeBackFurniture();
    void LeftTakeBackFurniture();
    void ShowTakeBackImage(bool show);
    void TakeBackButtonDisable();

    std::vector<Handle<FurnitureCategoryUI>> furnitureCategoryUis;
    int currentCategoryIndex = 0;
    FurnitureCategory* categoryBeforeTakeBackEntered = nullptr;
    Handle<SceneObject> tabRow;
    Handle<SceneObject> subTabRow;
    Handle<FurnitureInventoryList> list;
    Handle<BrindlewoodButton> takeBackButton;
};

} // namespace gleanwick
