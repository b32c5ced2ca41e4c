/*
 * Fills the container's lists folder by folder and throws at the first that ends up empty, leaving
 * the lists before it filled.
 */
#include "floor/floor_assets.h"

#include "core/lifecycle/game_data_container.h"
#include "engine/io/asset_files.h"
#include "floor/furniture/furniture_category.h"
#include "floor/furniture/furniture_id.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room_style.h"
#include "floor/trash/trash_data.h"

namespace gleanwick {

namespace {

template <class T>
void LoadSome(std::string_view folder, AssetList<T>& list) {
    AssetFiles::Load(folder, list);
    if (list.empty()) throw AssetError(folder, "holds no data file");
}

} // namespace

void LoadFloorAssets(GameDataContainer& data) {
    LoadSome("data/categories", data.shopCategories);
    LoadSome("data/furniture", data.furnitures);
    LoadSome("data/paints", data.roomStyles);
    LoadSome("data/research", data.researchCards);
    LoadSome("data/trash", data.trashData);
    // The probability itself serves as the condition, so a single kind with a value other than 0
    // is enough.
    if (std::ranges::none_of(data.trashData, &TrashData::probability))
        throw AssetError("data/trash", "no kind has a probability above 0");
    // Runs last, once all the lists have passed their checks.
    FurnitureID::Init();
}

} // namespace gleanwick
