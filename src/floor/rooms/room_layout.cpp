/*
 * Reads the shop's rooms from their JSON files and throws an AssetError when a layout breaks a
 * demand. Load reads the index with its legend, then each room, and turns the room's text map into
 * cells. CheckRooms follows once all rooms are there, because connections and removed walls name
 * other rooms. CheckLandmarks is left to the caller, as it needs the furniture cells and the box
 * position.
 */
#include "floor/rooms/room_layout.h"

#include "engine/io/asset_files.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/cell_map.h"
#include "floor/rooms/room_style.h"

#include <fmt/format.h>

#include <set>

namespace gleanwick {

namespace {

constexpr std::string_view IndexFile = "data/scene/room_manager.json";
// The message in SegmentLayout::Describe spells this number out and has to change with it.
constexpr int MaxSegmentSide = 50;
constexpr int MinPassageWidth = 2;
// This number and MinEventCells are repeated in the messages of CheckLandmarks.
constexpr int MinBoxPlaces = 20;
// Straight-line distance from the box spawn position, in cells.
constexpr int BoxPlacesReach = 5;
constexpr int MinEventCells = 20;
/// Where the camera of a save without a view looks.
constexpr Vec2i DefaultViewCell{11, 14};

using Legend = OrderedMap<std::string, RoomCellData>;

struct RoomIndex {
    std::vector<std::string> rooms;
    Legend legend;

    void Describe(Members& members) {
        members("rooms", rooms);
        members("legend", legend);
        members.Check(!rooms.empty(), "rooms", "is empty");
        // A set drops repeats: the names a, b, a leave two of three. Names must differ because
        // Find returns the first match.
        members.Check(std::set(rooms.begin(), rooms.end()).size() == rooms.size(), "rooms", "names a room twice");
    }
};

std::string FileOf(const RoomLayout& room) {
    return "data/rooms/" + room.name + ".json";
}

// Callers build the message before the call, whether the rule holds or not, so its parts must be
// usable in both cases.
void Demand(bool holds, std::string_view file, std::string_view problem) {
    if (!holds) throw AssetError(file, problem);
}

RoomDataContainer CellsOf(const RoomLayout& room, const Legend& legend) {
    RoomDataContainer cells;
    cells.bounds = {room.origin.x, room.origin.y, 0, static_cast<int>(room.map.size())};
    for (int y = 0; y < cells.bounds.sizeY; ++y) {
        const std::string& row = room.map[room.map.size() - 1 - y];
        // Lines may differ in length; the bounds take the longest.
        cells.bounds.sizeX = std::max(cells.bounds.sizeX, static_cast<int>(row.size()));
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == ' ') continue;
            // The legend's keys are strings, so the character is looked up as a string of length
            // one, and a longer key would never match.
            const RoomCellData* flags = legend.Find({row[x]});
            Demand(flags, FileOf(room), fmt::format("map: the legend has no '{}'", row[x]));
            const Vec2i cell = room.origin + Vec2i{x, y};
            // The cell one step right and up must fit the cell map too, hence the upper limit of
            // Side - 2 in the message.
            Demand(CellMap::Holds(cell) && CellMap::Holds(cell + Vec2i{1, 1}), FileOf(room),
                   fmt::format("origin: cells must lie between 0 and {}", CellMap::Side - 2));
            // One legend entry serves many cells, so its flags are copied and the position is set
            // on the copy.
            cells.roomCells.emplace_back(*flags).cell = cell;
        }
    }
    return cells;
}

/// How many walkable cells of the one room have a walkable cell of the other beside them.
int PassageWidth(const RoomLayout& from, const RoomLayout& to) {
    // Counts cells of `from` only, and each of them once, even if several of its sides touch `to`.
    // A straight border with three walkable cells on both sides gives 3.
    return static_cast<int>(std::ranges::count_if(from.cells.roomCells, [&](const RoomCellData& cell) {
        return cell.isWalkable &&
               std::ranges::any_of(std::array<Vec2i, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, [&](Vec2i step) {
                   const RoomCellData* beside = to.FindCell(cell.cell + step);
                   return beside && beside->isWalkable;
               });
    }));
}

/// Whether the block of cells can be walked on and nothing can ever be put there.
bool StaysClear(const RoomLayout& room, Vec2i corner, int side) {
    for (int i = 0; i < side * side; ++i) {
        // Goes through the block row by row from its lowest x and y: with side 2, i = 3 is the
        // offset (1, 1).
        const RoomCellData* cell = room.FindCell(corner + Vec2i{i % side, i / side});
        // A cell that the room lacks fails too, so the block cannot reach past the room's edge.
        if (!cell || !cell->isWalkable || cell->canPlaceFurniture || cell->canPlaceBoxes) return false;
    }
    return true;
}

} // namespace

void FittingLayout::Describe(Members& members) {
    members("picture", picture, Required);
    members("at", at, Required);
    members("onFloor", onFloor);
}

void SegmentLayout::Describe(Members& members) {
    members("name", name, Required);
    // The default for a segment that gives no group. It has to be set after the name is read and
    // before the group is.
    group = name;
    members("group", group);
    members("gridType", gridType);
    members("at", at, Required);
    members("size", size, Required);
    members("style", style, Required);
    members("color", color);
    members("removedBy", removedBy);
    members("fittings", fittings);
    members.Check(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= MaxSegmentSide, "size",
                  "must be 1 to 50");
    members.Check(style && style->categoryType == Category(), "style", "is a paint for another kind of surface");
    members.Check(style && style->ProgressionOf(color), "color", "is no colour of that paint");
}

void ConnectionLayout::Describe(Members& members) {
    members("room", room, Required);
    members("at", at, Required);
}

const RoomCellData* RoomLayout::FindCell(Vec2i cell) const {
    // A linear search, so its cost grows with the room. The pointer leads into `cells` and holds
    // only while that list is unchanged.
    const auto found = std::ranges::find(cells.roomCells, cell, &RoomCellData::cell);
    return found == cells.roomCells.end() ? nullptr : &*found;
}

void RoomLayout::Describe(Members& members) {
    members("unlocked", unlocked);
    members("origin", origin, Required);
    members("map", map, Required);
    members("segments", segments, Required);
    members("connections", connections);
    members("furniture", furniture);
    members.Check(unlocked || !connections.empty(), "connections", "is empty, so the room could never be bought");
    // A saved room stores its paint by segment name, so two segments of one name could not be told
    // apart.
    for (const SegmentLayout& segment : segments) {
        members.Check(std::ranges::count(segments, segment.name, &SegmentLayout::name) == 1, "segments",
                      "has two named " + segment.name);
    }
}

ShopLayout ShopLayout::Load() {
    const auto index = AssetFiles::Read<RoomIndex>(IndexFile);
    ShopLayout shop;
    for (const std::string& name : index.rooms) {
        // A reference into `shop.rooms`. The next emplace_back may move the elements, so it must
        // not be kept beyond this pass.
        RoomLayout& room = shop.rooms.emplace_back();
        // Set before the read, because FileOf builds the path from it.
        room.name = name;
        AssetFiles::Read(FileOf(room), room);
        // Needs the origin and the map, so it comes after the read.
        room.cells = CellsOf(room, index.legend);
    }
    shop.CheckRooms();
    return shop;
}

const RoomLayout* ShopLayout::Find(std::string_view name) const {
    const auto found = std::ranges::find(rooms, name, &RoomLayout::name);
    return found == rooms.end() ? nullptr : &*found;
}

void ShopLayout::CheckRooms() const {
    for (const RoomLayout& room : rooms) {
        for (const ConnectionLayout& connection : room.connections) {
            const RoomLayout* neighbor = Find(connection.room);
            // Throws on null, so the neighbour can be dereferenced in the next check.
            Demand(neighbor, FileOf(room), "connections: there is no room " + connection.room);
            Demand(PassageWidth(room, *neighbor) >= MinPassageWidth, FileOf(room),
                   "connections: the way to " + connection.room + " must be at least two cells wide");
        }
        for (const SegmentLayout& segment : room.segments) {
            // An empty name is allowed and means that no room takes the segment away.
            Demand(segment.removedBy.empty() || Find(segment.removedBy), FileOf(room),
                   "removedBy: there is no room " + segment.removedBy);
        }
        for (const PrePlacedFurniture& marker : room.furniture) {
            // Looks at the marker's own cell, not at others that a larger piece may cover.
            Demand(room.FindCell(marker.cell), FileOf(room), "furniture: " + marker.furniture->name + " lies outside");
        }
    }
}

void ShopLayout::CheckLandmarks(const FurnitureManager& furniture, Vec2i boxSpawnPosition) const {
    // Relies on the index check that there is at least one room. The landmarks and box places are
    // looked up in this room alone.
    const RoomLayout& first = rooms.front();
    const std::vector<RoomCellData>& cells = first.cells.roomCells;
    Demand(first.unlocked, FileOf(first), "unlocked: the first room must be");
    // The message repeats the numbers of DefaultViewCell and has to change with them.
    Demand(first.FindCell(DefaultViewCell), FileOf(first), "origin: the first room must lie around cell (11, 14)");
    Demand(std::ranges::count(cells, true, &RoomCellData::isEventSpace) >= MinEventCells, FileOf(first),
           "map: events need at least 20 cells");

    const auto boxPlaces = std::ranges::count_if(cells, [&](const RoomCellData& cell) {
        const Vec2i apart = cell.cell - boxSpawnPosition;
        // A place three cells across and four up is exactly 5 away and counts; four across and
        // four up is about 5.66 and does not. Walkable cells are left out even if they can take
        // boxes.
        return cell.canPlaceBoxes && !cell.isWalkable && apart.ToVec2().Length() <= BoxPlacesReach;
    });
    Demand(boxPlaces >= MinBoxPlaces, "data/scene/grid_manager.json", "boxSpawnPosition: needs 20 box places near it");

    constexpr std::string_view file = "data/scene/furniture_manager.json";
    const std::array<std::pair<std::string, Vec2i>, 4> landmarks{{{"exitCell", furniture.exitCell},
                                                                  {"counterCell", furniture.counterCell},
                                                                  {"heroWaitCell", furniture.heroWaitCell},
                                                                  {"tutorialSpot", furniture.tutorialSpot}}};
    std::set<Vec2i> taken;
    for (const auto& [name, walkCell] : landmarks) {
        // The insertion fails for a cell already in the set, so of two equal landmarks the later
        // one in the list is named.
        Demand(taken.insert(walkCell).second, file, name + ": must differ from the other three");
        // A walk cell is the corner where four game cells meet, so the block starts one cell lower
        // on both axes: for (5, 5) it covers 4 to 5 each way.
        Demand(StaysClear(first, walkCell - Vec2i{1, 1}, 2), file, name + ": the cells around it must stay clear");
    }
    // Three by three walk cells are the corners inside four by four game cells.
    const bool hasRoomAtExit = std::ranges::any_of(cells, [&](const RoomCellData& corner) {
        // The offset leads to the middle of the nine walk cells: a block from (3, 3) covers game
        // cells 3 to 6, its inner corners are 4 to 6, and the middle is (5, 5). Testing the
        // distance first spares the sixteen lookups of StaysClear for blocks too far away.
        return (corner.cell + Vec2i{2, 2} - furniture.exitCell).ToVec2().Length() <= 3 &&
               StaysClear(first, corner.cell, 4);
    });
    Demand(hasRoomAtExit, file, "exitCell: needs a clear three by three near it");
}

} // namespace gleanwick
