#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <vector>

namespace gleanwick {

class FurnitureShopCategory;
class NavigationGroup;
class ScrollView;
class VerticalScrollToSelection;
class Widget;

/// The phone screen that sells furniture, decoration items and paint into the furniture inventory.
class FurnitureShopUI : public BrinBehaviour {
public:
    /// With `onNews`, on the first category that offers new furniture, scrolled to it, when one does.
    void Open(bool onNews = false);
    void Close();
    void ShowCategory(FurnitureShopCategory& tab);
    void ShowNextCategory() { ShowCategoryByStep(1); }
    void ShowPreviousCategory() { ShowCategoryByStep(-1); }
    /// Whether a piece of furniture that the shop offers is marked new: the shop clears the mark once the piece has
    /// been in view.
    bool HasNewFurniture() const;

    void GameStart(BrinSaveGame& save) override;

protected:
    void OnAttach() override;
    void LateUpdate() override;

private:
    Widget TopBar();
    void ShowCategoryByStep(int step);
    /// Null when no category that the shop offers now has new furniture.
    FurnitureShopCategory* FirstCategoryWithNews() const;
    void ShowNewsIn(FurnitureShopCategory& tab);
    void UpdateNavigationGroup();
    Routine CloseRoutine();

    std::vector<Handle<FurnitureShopCategory>> categories;
    int currentCategoryIndex = 0;
    RoutineHandle closing;
    Handle<SceneObject> screen;
    Handle<NavigationGroup> navigationGroup;
    Handle<SceneObject> tabColumn;
    /// Keeps the shown tab in view.
    Handle<VerticalScrollToSelection> tabScroll;
    Handle<SceneObject> content;
    Handle<ScrollView> contentScroll;
};

} // namespace gleanwick
