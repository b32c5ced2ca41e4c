#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

class Item;
class ItemBox;
class ItemTag;

/// The item panel of beta builds: any item of the catalogue into the hand, or a whole box onto the furniture under
/// the pointer. It is shown while its object is active, and the game goes on meanwhile.
class CheatItemManager : public BrinBehaviour {
public:
    static inline Handle<CheatItemManager> Instance;

    void SceneAwake() override;
    static void Show();
    void Close();
    /// Null lists every item.
    void SelectCategory(ItemTag* tag);

    /// Lists the box and buys it for nothing.
    static void Deliver(const std::shared_ptr<ItemBox>& box);
    // One unpacking runs at a time, and the others wait. They outlast the panel but not the game.
    static void UnpackSingleBox(std::shared_ptr<ItemBox> box);
    static void UnpackAllBoxes();

private:
    void OnAttach() override;
    void OnEnable() override { Init(); }

    void Init();
    void InputClick();
    void SpawnAndUnpack() const;
    void Place(Item& item);
    void ShowControls();
    void ShowItems();

    std::vector<std::string> categories;
    std::vector<Item*> items;
    ItemTag* itemTag = nullptr;
    bool stayOpenValue = false;
};

} // namespace gleanwick
