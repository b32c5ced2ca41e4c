/*
 * Looks up categories in the game data and gathers the entries that point back to them. The three
 * lists go through one shared helper and differ in the asset list, the category member and the
 * price they hand it. Nothing is cached here, so a call reads the data as it is at that moment.
 */
#include "floor/furniture/furniture_category.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_template.h"
#include "floor/rooms/room_style.h"
#include "items/catalogue/item.h"

namespace gleanwick {

namespace {

template <class T, class CategoryOf, class PriceOf>
std::vector<T*> ListedUnder(const FurnitureCategory* category, const AssetList<T>& all, CategoryOf categoryOf,
                            PriceOf priceOf) {
    std::vector<T*> listed;
    // Compares addresses, so an entry is listed if it points to this very category object.
    std::ranges::copy_if(all, std::back_inserter(listed), [&](T* entry) { return entry->*categoryOf == category; });
    // Entries of equal price keep the order of the asset list: prices 30, 10, 30 come out as 10,
    // the first 30, the second 30.
    std::ranges::stable_sort(listed, {}, priceOf);
    return listed;
}

} // namespace

FurnitureCategory* FurnitureCategory::Parse(std::string_view name) {
    return Game().gameDataContainer->shopCategories.Find(name);
}

std::vector<FurnitureCategory*> FurnitureCategory::GetAll() {
    std::vector<FurnitureCategory*> all = Game().gameDataContainer->shopCategories.All();
    // Sorts a local copy; the game data keeps its own order.
    std::ranges::stable_sort(all, {}, &FurnitureCategory::order);
    return all;
}

void FurnitureCategory::Describe(Members& members) {
    members("order", order);
    members("sprite", sprite, Required);
    members("hidden", hidden);
    members("categoryType", categoryType);
    members("locaID", locaID, Required);
}

std::vector<FurnitureTemplate*> FurnitureCategory::FurnitureList() const {
    return ListedUnder(this, Game().gameDataContainer->furnitures, &FurnitureTemplate::category,
                       &FurnitureTemplate::costsInFurnitureShop);
}

std::vector<RoomStyle*> FurnitureCategory::RoomStyles() const {
    return ListedUnder(this, Game().gameDataContainer->roomStyles, &RoomStyle::furnitureCategory,
                       &RoomStyle::costsInFurnitureShop);
}

std::vector<Item*> FurnitureCategory::ItemList() const {
    return ListedUnder(this, Game().gameDataContainer->serializedItems, &Item::FurnitureCategory, &Item::price);
}

} // namespace gleanwick
