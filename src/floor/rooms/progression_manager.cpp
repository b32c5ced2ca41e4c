/*
 * Moves research and paint between the save and the game's cards and styles, and prices the next
 * room and storage box. SceneAwake resets everything, GameStart then lays the saved values over
 * it, and SaveGame writes them back. A purchase starts with an event that carries the price;
 * UnlockNextRoom works the price out again before it takes the money.
 */
#include "floor/rooms/progression_manager.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "engine/io/members.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_style.h"

namespace gleanwick {

namespace {

// Clamps the index: with the prices 50, 150, 250 and 500, index -1 gives 50 and index 7 gives 500.
// An empty list has no price to give, which is why Describe checks for one.
int PriceAt(const std::vector<int>& prices, int index) {
    return prices.at(Clamp(index, 0, static_cast<int>(prices.size()) - 1));
}

} // namespace

void ProgressionManager::SceneAwake() {
    Game().progressionManager = this;
    // The last shop may have been left in paint mode.
    RoomStyle::SelectedRoomStyle = nullptr;
    RoomStyle::SelectedRoomStyleColor = -1;
    RoomStyle::SetSelectedCategoryType(CategoryType::Furniture);
    // The styles come before the cards, whose SceneAwake writes into the styles' progression
    // slots.
    for (RoomStyle* style : Game().gameDataContainer->roomStyles) {
        style->Init();
    }
    for (ProgressionData* card : ProgressionDataList::Instance().lists) {
        card->SceneAwake();
    }
}

void ProgressionManager::GameStart(BrinSaveGame& save) {
    for (ProgressionData* card : ProgressionDataList::Instance().lists) {
        // A card that the save does not list starts with no level unlocked; SaveGame leaves out
        // such cards.
        const int* unlockedLevels = save.progression.furniture.Find(card->name);
        card->GameStart(unlockedLevels ? *unlockedLevels : 0);
    }
    for (RoomStyle* style : Game().gameDataContainer->roomStyles) {
        const RoomStyleState* saved = save.progression.styles.Find(style->name);
        // Replaces the whole state, so nothing carries over from a shop played before.
        style->state = saved ? *saved : RoomStyleState();
    }
}

void ProgressionManager::SaveGame(BrinSaveGame& save) {
    // Cards without progress are skipped below and would otherwise keep an old entry.
    save.progression.furniture.clear();
    for (const ProgressionData* card : ProgressionDataList::Instance().lists) {
        if (card->GetSaveGameState() > 0) save.progression.furniture[card->name] = card->GetSaveGameState();
    }
    save.progression.styles.clear();
    for (const RoomStyle* style : Game().gameDataContainer->roomStyles) {
        save.progression.styles[style->name] = style->state;
    }
}

void ProgressionManager::Describe(Members& members) {
    members("roomUnlockCosts", roomUnlockCosts);
    members("storageBoxUnlockCosts", storageBoxUnlockCosts);
    members.Check(!roomUnlockCosts.empty(), "roomUnlockCosts", "is empty");
    members.Check(!storageBoxUnlockCosts.empty(), "storageBoxUnlockCosts", "is empty");
}

int ProgressionManager::NextRoomPrice() const {
    // The count serves as the index: one unlocked room gives the second entry, 150 in the default
    // list.
    return PriceAt(roomUnlockCosts, Room::GetUnlockedRoomCount());
}

int ProgressionManager::NextStorageBoxPrice(int boxesOwned) const {
    // The first box owned maps to index 0, so the list starts with the price of the second box.
    return PriceAt(storageBoxUnlockCosts, boxesOwned - 1);
}

bool ProgressionManager::CanUnlockNextRoom() const {
    return Game().shopManager->HasMoney(NextRoomPrice());
}

void ProgressionManager::UnlockNextRoom(Room& room) {
    if (room.unlocked || !CanUnlockNextRoom()) return;
    // Paid before the unlock, which raises the room count and with it the index of the price. The
    // other way round, the price of the following room would be taken.
    Game().shopManager->RemoveMoney(NextRoomPrice());
    room.Unlock();
}

void ProgressionManager::OpenRoomExpansionPopup(Room& room) {
    onRoomOffered.Raise(NextRoomPrice(), room);
}

void ProgressionManager::OpenStorageExpansionUI(int price, ItemInventoryUI& itemInventoryUI) {
    onStorageBoxOffered.Raise(price, itemInventoryUI);
}

} // namespace gleanwick
