#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class BrindlewoodButton;
class FurnitureCategory;

/// A tab of the furniture inventory or of the paint panel.
class FurnitureCategoryUI : public Component {
public:
    /// A sub-category's tab when it has a parent.
    FurnitureCategoryUI(FurnitureCategory& shown, FurnitureCategoryUI* parent);

    void Clicked() { onClicked.Raise(*this); }
    void Select();
    void Deselect();

    FurnitureCategory* category;
    Handle<FurnitureCategoryUI> parentCategory;
    std::vector<Handle<FurnitureCategoryUI>> subCategories;
    Handle<BrindlewoodButton> button;
    /// The panel that owns the tab listens.
    Event<FurnitureCategoryUI&> onClicked;

protected:
    void OnAttach() override;
};

} // namespace gleanwick
