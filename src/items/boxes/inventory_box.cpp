/*
 * Stores items by slot, at most one to a slot, and plays the matching sounds. Storing and taking
 * both go through TryGetItemAtPosition, which also clears out empty entries.
 */
#include "items/boxes/inventory_box.h"

#include "core/lifecycle/game_manager.h"
#include "engine/io/members.h"
#include "items/catalogue/item.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {

// A slot with a null entry counts as free, because the lookup removes that entry first.
bool InventoryBox::TryStoreItemAt(Vec2i slot, Item& item) {
    if (item.IsDecoration() || TryGetItemAtPosition(slot)) return false;
    items[slot] = &item;
    AudioExtensions::Play3DAs2D(Game().audioManager->inventoryDropSfx);
    return true;
}

// The slot is emptied before the item is handed over, so it is not in two places.
Item* InventoryBox::TryTakeItemAt(Vec2i slot) {
    Item* item = TryGetItemAtPosition(slot);
    if (!item) return nullptr;
    items.Remove(slot);
    AudioExtensions::Play3DAs2D(item->OnPickupSfx, Game().audioManager->itemPickupDefault);
    AudioExtensions::Play3DAs2D(Game().audioManager->inventoryGrabSfx);
    return item;
}

// Not a pure query: a miss also removes the slot's entry.
Item* InventoryBox::TryGetItemAtPosition(Vec2i slot) {
    Item* const* entry = items.Find(slot);
    if (entry && *entry) return *entry;
    // An item that the catalogue no longer knows leaves an empty entry.
    items.Remove(slot);
    return nullptr;
}

void InventoryBox::Describe(Members& members) {
    members("name", name);
    members("color", color);
    members("items", items);
}

} // namespace gleanwick
