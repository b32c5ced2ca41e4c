/*
 * Draws a tab and links it into a tree of categories, leaving it to the listeners of onClicked to
 * decide what a click opens.
 */
#include "ui/screens/inventory/furniture_category_ui.h"

#include "floor/furniture/furniture_category.h"
#include "input/touch/handheld_helpers.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

FurnitureCategoryUI::FurnitureCategoryUI(FurnitureCategory& shown, FurnitureCategoryUI* parent)
    : category(&shown), parentCategory(parent) {}

void FurnitureCategoryUI::OnAttach() {
    const std::string icon(category->sprite.Name());
    Widget tab = parentCategory ? Tile(category->name, Icon(icon, 40)).Size(54).Padding(0).Centered()
                                : IconButton(category->name, icon);
    tab.Add<FingerSized>().As(button).OnClick(this, &FurnitureCategoryUI::Clicked).BuildInto(Object());
    // A sub-category enters itself in its parent's list, so the order of attaching is the order in
    // which the panel steps through them.
    if (parentCategory) parentCategory->subCategories.emplace_back(this);
}

void FurnitureCategoryUI::Select() {
    // The inventory panel calls Select or Deselect on its tabs at every opening, so only a real
    // change is logged.
    if (!button->IsChosen()) Log::Info("Selected category: {}", category->name);
    button->SetChosen(true);
}

void FurnitureCategoryUI::Deselect() {
    if (button->IsChosen()) Log::Info("Deselected category: {}", category->name);
    button->SetChosen(false);
}

} // namespace gleanwick
