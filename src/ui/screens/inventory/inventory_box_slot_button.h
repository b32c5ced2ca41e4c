#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <memory>

namespace gleanwick {

class Image;
class InventoryBox;
class Item;
class ItemRenderer;
class Plate;

/// One slot of the storage box that is shown. A click stores the item in hand, swaps it, or takes the slot's item out.
class InventoryBoxSlotButton : public Component {
public:
    Vec2i slot;

    void Show(std::shared_ptr<InventoryBox> shownBox);
    bool IsOccupied() const { return item != nullptr; }

    void Click();
    void MouseEnter();
    void MouseExit();

private:
    void OnAttach() override;
    void OnDisable() override;

    void Refresh();
    void Store(ItemRenderer& dragged);
    void TakeOut();

    std::shared_ptr<InventoryBox> box;
    Item* item = nullptr;
    bool showsInfo = false;
    Handle<Plate> background;
    Handle<Image> picture;
};

} // namespace gleanwick
