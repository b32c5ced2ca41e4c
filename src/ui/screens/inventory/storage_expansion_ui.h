#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

class ItemInventoryUI;
class Locale;
class Text;

/// Asks whether to buy one more storage box.
class StorageExpansionUI : public BrinBehaviour {
public:
    void GameStart(BrinSaveGame& save) override;

    void Open(int boxPrice, ItemInventoryUI& panel);
    void TryBuy();
    void Close();

private:
    void OnAttach() override;

    Handle<Text> priceText;
    Handle<Locale> shortText;
    Handle<ItemInventoryUI> itemInventoryUI;
    int price = 0;
};

} // namespace gleanwick
