#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class ItemInventoryUI;
class Text;

/// Asks whether to buy one more storage box.
class StorageExpansionUI : public Component {
public:
    void Open(int boxPrice, ItemInventoryUI& panel);
    void TryBuy();
    void Close();

private:
    void OnAttach() override;

    Handle<Text> priceText;
    Handle<ItemInventoryUI> itemInventoryUI;
    int price = 0;
};

} // namespace gleanwick
