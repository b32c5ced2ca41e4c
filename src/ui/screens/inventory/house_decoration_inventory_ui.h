#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <vector>

namespace gleanwick {

class Element;
class FurnitureCategoryUI;
class FurnitureInventoryList;

/// The paint panel, which takes the place of the furniture inventory's list under its last tab. In paint mode the
/// carried paint follows the pointer.
class HouseDecorationInventoryUI : public BrinBehaviour {
public:
    /// Adds its tabs to `row`, as sub-categories of `owner`.
    void AddTabs(SceneObject& row, FurnitureCategoryUI& owner);

    void Open();
    /// Also ends paint mode.
    void Close();
    bool IsShown() const;
    void UpdateFurnitureInventory();
    void SelectNextCategory();
    void CancelPaintMode();
    SceneObject& Content() const;

    void SceneAwake() override;

protected:
    void OnAttach() override;
    void LateUpdate() override;

private:
    void OpenTab(FurnitureCategoryUI& tab);
    void OnStateChanged();

    Handle<FurnitureInventoryList> list;
    Handle<SceneObject> takeBackMarker;
    Handle<Element> dragElement;
    std::vector<Handle<FurnitureCategoryUI>> furnitureCategoryUis;
    Handle<FurnitureCategoryUI> currentTab;
};

} // namespace gleanwick
