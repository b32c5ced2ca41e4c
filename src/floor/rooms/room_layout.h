#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/ordered_map.h"
#include "floor/furniture/furniture_enums.h"
#include "floor/grid/room_cell_data.h"
#include "floor/rooms/pre_placed_furniture.h"

#include <string>

namespace gleanwick {

class FurnitureManager;
class RoomStyle;

enum class GridType { Ground = 0, LeftWall = 1, RightWall = 2 };

/// A flat picture on a wall or a floor: a door, a window, a mat.
struct FittingLayout {
    Sprite picture;
    Vec2 at; ///< Its lower left corner, from the segment's.
    /// A wall's picture that lies on the floor before it, like a window's light, and goes when the wall does.
    bool onFloor = false;

    void Describe(Members& members);
};

/// A floor or a wall. A left wall runs along x and a right wall along y, both from `at`.
struct SegmentLayout {
    std::string name;
    std::string group; ///< Segments of one group are painted together.
    GridType gridType = GridType::Ground;
    Vec2i at;
    Vec2i size;
    RoomStyle* style = nullptr;
    int color = -1;
    std::string removedBy; ///< The room that this wall is knocked through to.
    std::vector<FittingLayout> fittings;

    CategoryType Category() const { return gridType == GridType::Ground ? CategoryType::Ground : CategoryType::Walls; }
    void Describe(Members& members);
};

/// A button that buys the room once `room` is unlocked.
struct ConnectionLayout {
    std::string room;
    Vec3 at;

    void Describe(Members& members);
};

/// A room as its data file describes it.
struct RoomLayout {
    std::string name;
    bool unlocked = false;
    Vec2i origin;
    std::vector<std::string> map; ///< A letter for each cell; x runs to the right and y upwards.
    std::vector<SegmentLayout> segments;
    std::vector<ConnectionLayout> connections;
    std::vector<PrePlacedFurniture> furniture;
    RoomDataContainer cells;

    /// Null where the room has none.
    const RoomCellData* FindCell(Vec2i cell) const;
    void Describe(Members& members);
};

/// All rooms, the first being the one with the door and the counter. Loading and checking throw AssetError.
struct ShopLayout {
    std::vector<RoomLayout> rooms;

    static ShopLayout Load();
    const RoomLayout* Find(std::string_view name) const;

    /// Whether the rooms fit together.
    void CheckRooms() const;
    /// Whether the first room has the places that customers, events and deliveries need.
    void CheckLandmarks(const FurnitureManager& furniture, Vec2i boxSpawnPosition) const;
};

} // namespace gleanwick
