/*
 * Runs the item panel and the routines that unpack boxes. Picking a tag fills the item list, and a
 * click on a picture hands that item to the placement code. Unpacking runs as routines on the game
 * object: a box is delivered if need be, then its items are placed one after another while a
 * shared flag makes them land at once. The routines span many frames, so they check after their
 * waits that the game still runs.
 */
#include "devtools/cheat_item_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "devtools/gui/dev_gui.h"
#include "devtools/gui/gui.h"
#include "devtools/gui/gui_style.h"
#include "engine/base/scope_exit.h"
#include "engine/base/time.h"
#include "engine/devices/input_action.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"

namespace gleanwick {
namespace {

constexpr const char* EveryTag = "All";
constexpr Vec2 PanelSize{560, 800};
constexpr float ItemButtonSize = 82;
constexpr Color VariantMark{1, 0.92156863f, 0.015686275f, 1};
/// Seconds that an item gets to find a place.
constexpr double Patience = 0.5;

/// Waits while the condition holds. False when the game is left meanwhile: then nothing of it may be touched.
template <class Condition>
RoutineOf<bool> WaitInGame(Condition condition) {
    // The running game is tested first, because the conditions passed in reach into it and must
    // not be called once it has ended.
    while (GameManager::GameIsRunning && condition()) {
        co_await NextFrame();
    }
    co_return static_cast<bool>(GameManager::GameIsRunning);
}

Routine PlaceItem(Item& item) {
    const Stopwatch held;
    const auto isLooking = [&held] {
        return Game().stateManager->CurrentGameState() == GameState::ItemPlacement && held.Seconds() <= Patience;
    };
    Game().itemPlaceManager->StartPlaceItem(item);
    if (!co_await WaitInGame(isLooking)) co_return;
    if (ItemRenderer* dragged = ItemRenderer::GetDraggedItem()) dragged->Flip();
    if (!co_await WaitInGame(isLooking)) co_return;
    // Nothing fitted under the pointer: the item is dropped.
    if (ItemRenderer* dragged = ItemRenderer::GetDraggedItem()) {
        dragged->lastPosition = ItemRenderer::LastPosition::None;
        dragged->CancelPlacement();
    }
}

// The box is held by value, so it stays alive through the waits even if the box manager drops it.
// Each round waits for a free hand and takes out a single item; the first round that gets none
// refreshes the box's picture, if it has one, and ends.
Routine EmptyBox(std::shared_ptr<ItemBox> box) {
    // An item that is taken out while the player holds something else would be lost.
    while (co_await WaitInGame([] { return !Game().itemPlaceManager->CanStartPlacing(); })) {
        Item* item = box->items.empty() ? nullptr : box->GetItemAndRemove();
        if (!item) {
            if (box->renderer) box->renderer->UpdateBox();
            co_return;
        }
        co_await PlaceItem(*item);
    }
}

Routine DeliverAndEmpty(std::shared_ptr<ItemBox> box) {
    CheatItemManager::Deliver(box);
    co_await EmptyBox(box);
}

Routine EmptyBoughtBoxes() {
    // A copy, because unpacking takes many frames and the manager's own list may change meanwhile.
    // It is walked from the back, so the box added last comes first.
    const std::vector<std::shared_ptr<ItemBox>> boxes = Game().boxManager->itemBoxes;
    for (auto box = boxes.rbegin(); box != boxes.rend() && GameManager::GameIsRunning; ++box) {
        if ((*box)->wasBought) co_await EmptyBox(*box);
        // The game may have ended inside EmptyBox, so it is asked again before waiting. Boxes that
        // were not bought cost a frame too.
        if (GameManager::GameIsRunning) co_await NextFrame();
    }
}

/// The flag that makes items land at once is also the lock between unpackings.
Routine PlacingInstantly(Routine unpacking) {
    if (!co_await WaitInGame([] { return *ItemPlaceManager::CheatPlaceInstantly; })) co_return;
    ItemPlaceManager::CheatPlaceInstantly = true;
    // The flag is cleared on every way out, also when the routine is destroyed halfway. If it
    // stayed set, each later unpacking would wait for good.
    const ScopeExit release([] { ItemPlaceManager::CheatPlaceInstantly = false; });
    co_await std::move(unpacking);
}

// Works on the rectangle of the item that ImGui handled last, so it must directly follow the
// button it marks. The bar is 6 pixels high, ends 2 above the lower edge and is inset by 8 on both
// sides: 66 wide on a button of 82.
void MarkAsVariant() {
    const ImVec2 low = ImGui::GetItemRectMin();
    const ImVec2 high = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRectFilled({low.x + 8, high.y - 8}, {high.x - 8, high.y - 2},
                                              GuiStyle::Packed(VariantMark), 3);
}

} // namespace

void CheatItemManager::OnAttach() {
    Instance = this;
    Object().SetActive(false);
    Object().Add<GuiView>([this] {
        if (GameManager::GameIsRunning) Gui::Window("ItemCheats", {1, 0.5f}, PanelSize, [this] { ShowControls(); });
    });
}

void CheatItemManager::SceneAwake() {
    // Without this action the panel has no key, but Show still opens it.
    if (const auto* action = BrinInput::TryGetAction("Game/CheatsItems")) {
        action->inputAction->onPerformed.Add(this, &CheatItemManager::InputClick);
    }
}

void CheatItemManager::InputClick() {
    Log("input call Performed");
    Object().IsActiveSelf() ? Close() : Show();
}

void CheatItemManager::Show() {
    if (!Instance) return;
    Instance->Log("Open item cheats");
    Instance->Object().SetActive(true);
}

void CheatItemManager::Close() {
    Log("Close item cheats");
    Object().SetActive(false);
}

void CheatItemManager::Init() {
    // Rebuilt on every opening, with the entry for all items in front. The tag chosen last is then
    // selected again, so the choice outlives closing the panel.
    categories = {EveryTag};
    for (const ItemTag* tag : ItemTag::GetAll()) {
        categories.push_back(tag->AssetName());
    }
    SelectCategory(itemTag);
}

void CheatItemManager::SelectCategory(ItemTag* tag) {
    itemTag = tag;
    items = tag ? tag->GetItemsWithTag(false) : Item::GetAllItems();
    // `items` is the panel's own vector, so dropping the items that are not loaded leaves the
    // catalogue as it is.
    std::erase_if(items, [](const Item* item) { return !item->IsLoaded; });
}

void CheatItemManager::Place(Item& item) {
    Game().itemPlaceManager->StartPlaceItem(item);
    if (!stayOpenValue) Close();
}

void CheatItemManager::SpawnAndUnpack() const {
    // With all items listed there is no tag to go by, so a random one is drawn.
    UnpackSingleBox(Game().boxManager->MakeCheatBox(itemTag ? itemTag : ItemTag::GetRandom(true)));
}

void CheatItemManager::Deliver(const std::shared_ptr<ItemBox>& box) {
    Game().boxManager->itemBoxes.push_back(box);
    box->price = 0;
    // The old mode is taken while the guard is built and put back when the function ends, so a
    // mode that was already on stays on.
    const ScopeExit restore(
        [before = std::exchange(*ShopManager::goddessMode, true)] { ShopManager::SetGodMode(before); });
    Game().boxManager->BuyBox(box);
}

void CheatItemManager::UnpackSingleBox(std::shared_ptr<ItemBox> box) {
    Game().StartRoutine(PlacingInstantly(DeliverAndEmpty(std::move(box))));
}

void CheatItemManager::UnpackAllBoxes() {
    Game().StartRoutine(PlacingInstantly(EmptyBoughtBoxes()));
}

void CheatItemManager::ShowControls() {
    Gui::Heading("Items");
    Gui::Choice("CategoryDropdown", "Tag", categories, itemTag ? itemTag->AssetName() : EveryTag,
                [this](const std::string& name) { SelectCategory(name == EveryTag ? nullptr : ItemTag::Parse(name)); });
    Gui::Toggle("StayOpen", "Stay open", stayOpenValue, [this](bool on) { stayOpenValue = on; });
    Gui::SameLine();
    Gui::WideButton("SpawnAndUnpack", "Unpack a box", [this] { SpawnAndUnpack(); });
    Gui::Hint("Its items land on the furniture nearest to the pointer.");
    Gui::Pane("ItemScrollContainer", {}, [this] { ShowItems(); });
}

void CheatItemManager::ShowItems() {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // The last button of a row has no gap after it, hence the added gap: 540 pixels with a gap of
    // 8 give 548 / 90, so 6 columns. At least one is kept, as the remainder below cannot be taken
    // by zero.
    const int columns = std::max(TruncToInt((ImGui::GetContentRegionAvail().x + gap) / (ItemButtonSize + gap)), 1);
    int column = 0;
    for (Item* item : items) {
        if (column++ % columns != 0) Gui::SameLine();
        Gui::PictureButton(item->ID, item->sprite, item->GetItemMaterialForCanvas(), ItemButtonSize,
                           [this, item] { Place(*item); });
        if (!item->isMainItem) MarkAsVariant();
        // This still asks about the picture button, since the mark is only painted and is no ImGui
        // item of its own.
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s%s", item->name.c_str(), item->isMainItem ? "" : " (Variant)");
    }
}

} // namespace gleanwick
