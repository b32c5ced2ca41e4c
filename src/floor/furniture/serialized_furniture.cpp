/*
 * Names the fields under which placed furniture is saved, from the piece through its grids to
 * their items, and makes the record of a new piece. The quoted keys are part of the save format,
 * so a renamed key no longer matches older saves.
 */
#include "floor/furniture/serialized_furniture.h"

#include "core/lifecycle/game_manager.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_id.h"
#include "floor/grid/grid_settings.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"

namespace gleanwick {

void SerializedItem::Describe(Members& members) {
    members("item", item);
    members("id", gameID, OmitDefault);
    members("cell", cell);
    members("pos", pos);
    members("flip", flip, OmitDefault);
    members("rot", rotation, OmitDefault);
    members("lock", lockedAsDecoration, OmitDefault);
}

void SerializedFurnitureGrid::Describe(Members& members) {
    members("items", items, OmitDefault);
}

SerializedFurniture SerializedFurniture::Create(FurnitureID* type, Vec2i cell) {
    SerializedFurniture record;
    record.type = type;
    // Every call draws another id, so call this once for each piece.
    record.gameID = Game().selectionManager->GetGameID();
    record.cell = cell;
    // Derived from the cell: on a lattice of 2 by 1, cell (3, 1) gives position (2, 2).
    record.pos = GridSettings::Furniture().Cell2World(cell);
    return record;
}

void SerializedFurniture::Describe(Members& members) {
    members("type", type);
    members("id", gameID, OmitDefault);
    members("cell", cell);
    members("pos", pos);
    members("flip", flip, OmitDefault);
    members("rot", rot, OmitDefault);
    members("grids", grids, OmitDefault);
    members("boxID", boxID, OmitDefault);
    members("evtDeco", eventDecoId);
}

} // namespace gleanwick
