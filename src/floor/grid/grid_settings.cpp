/*
 * Reads the sizes of the floor and item lattices from a data file and hands out the settings with
 * the two lattices built from them. All three live in one object, so they are made together from a
 * single reading.
 */
#include "floor/grid/grid_settings.h"

#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"

namespace gleanwick {

namespace {

struct Grids {
    // Has to stay the first member, because the two lattices below are initialised from it in
    // order of declaration.
    GridSettings settings = AssetFiles::Read<GridSettings>("data/scene/grid_settings.json");
    GridSystem furniture{settings.furnitureGridSize};
    GridSystem items{settings.placementGridSize};
};

RunLocal<Grids> grids;

} // namespace

const GridSettings& GridSettings::Instance() {
    return grids->settings;
}

const GridSystem& GridSettings::Furniture() {
    return grids->furniture;
}

const GridSystem& GridSettings::Items() {
    return grids->items;
}

void GridSettings::Describe(Members& members) {
    members("furnitureGridSize", furnitureGridSize);
    members("placementGridSize", placementGridSize);
    members("UseCellsAsPosition", UseCellsAsPosition);
    members("UseMouseOffset", UseMouseOffset);
    // Turning a position into a cell divides by these sizes, so zero must not get through.
    members.Check(furnitureGridSize.x > 0 && furnitureGridSize.y > 0, "furnitureGridSize", "must be positive");
    members.Check(placementGridSize.x > 0 && placementGridSize.y > 0, "placementGridSize", "must be positive");
}

} // namespace gleanwick
