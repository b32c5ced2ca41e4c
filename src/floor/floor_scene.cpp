/*
 * Builds the shop floor below a root object: the sky, then the managers with values read from
 * their files, then the rooms of the layout. The layout is checked against the furniture and the
 * spawn position before a room is made. Rooms are all created before their segments and
 * connections, which look up other rooms by name.
 */
#include "floor/floor_scene.h"

#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/cloud_scroll.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_connection.h"
#include "floor/rooms/room_manager.h"
#include "floor/rooms/room_style_change_button.h"
#include "floor/rooms/room_style_changer.h"
#include "floor/rooms/segment_picture.h"
#include "floor/trash/trash_manager.h"

namespace gleanwick {

namespace {

// The name must belong to a room already added beside `sibling`, since both lookups are
// dereferenced at once.
Room& RoomNamed(const std::string& name, const Room& sibling) {
    return *sibling.Object().Parent()->Find(name)->Get<Room>();
}

void AddSegments(Room& room, const RoomLayout& layout) {
    const auto has = [&](GridType type) {
        return std::ranges::count(layout.segments, type, &SegmentLayout::gridType) > 0;
    };
    // A room with both a left and a right wall has a corner, and each of its segment pictures is
    // told so.
    const bool hasCorner = has(GridType::LeftWall) && has(GridType::RightWall);

    // One button per group name, sitting on the group's first segment and taking that segment's
    // category. Segments of groups a, b, a give two buttons, the first with two changers.
    OrderedMap<std::string, RoomStyleChangeButton*> groups;
    for (const SegmentLayout& segment : layout.segments) {
        SceneObject& object = room.Object().AddChild(segment.name);
        auto& changer = object.Add<RoomStyleChanger>(segment, object.Add<SegmentPicture>(segment, hasCorner));
        room.roomStyles.emplace_back(changer);

        // A reference into the map: a new group starts as null, and the button assigned below is
        // found by later segments.
        RoomStyleChangeButton*& group = groups[segment.group];
        if (!group) group = &object.Add<RoomStyleChangeButton>(segment.Category());
        group->roomStyleChangers.emplace_back(changer);
        // The segment is listed with the room named in `removedBy`, which may come later in the
        // layout.
        if (!segment.removedBy.empty()) RoomNamed(segment.removedBy, room).removedWalls.emplace_back(object);
    }
}

void AddConnections(Room& room, const RoomLayout& layout) {
    for (const ConnectionLayout& connection : layout.connections) {
        SceneObject& object = room.Object().AddChild("From" + connection.room);
        // x and y choose the cell; z is passed on separately as a vertical offset.
        object.SetPosition(GridSettings::Furniture().Cell2World(connection.at.ToVec2(), {0, connection.at.z}));
        room.roomConnections.emplace_back(object.Add<RoomConnection>(RoomNamed(connection.room, room)));
    }
}

void AddRooms(RoomManager& manager, const ShopLayout& shop) {
    for (const RoomLayout& layout : shop.rooms) {
        auto& room = manager.Object().AddChild(layout.name).Add<Room>();
        room.unlocked = layout.unlocked;
        room.cellSettings = layout.cells;
        room.preplacedFurniture = layout.furniture;
        // Keeps the order of the layout, since the second pass pairs rooms and layouts by index.
        manager.rooms.emplace_back(room);
    }
    // These refer to other rooms.
    for (std::size_t i = 0; i < shop.rooms.size(); ++i) {
        AddSegments(*manager.rooms[i], shop.rooms[i]);
        AddConnections(*manager.rooms[i], shop.rooms[i]);
    }
}

template <class Manager>
Manager& AddManager(SceneObject& root, std::string name, std::string_view file) {
    auto& manager = root.AddChild(std::move(name)).Add<Manager>();
    AssetFiles::Read(file, manager);
    return manager;
}

} // namespace

void AddShopFloor(SceneObject& root) {
    root.AddChild("Sky").Add<CloudScroll>();
    const auto& grid = AddManager<GridManager>(root, "GridManager", "data/scene/grid_manager.json");
    const auto& furniture = AddManager<FurnitureManager>(root, "FurnitureManager", "data/scene/furniture_manager.json");
    AddManager<ProgressionManager>(root, "ProgressionManager", "data/scene/progression_manager.json");
    AddManager<TrashManager>(root, "TrashManager", "data/scene/trash_manager.json");

    const ShopLayout shop = ShopLayout::Load();
    // The grid and furniture managers must have read their files by now, as their values are what
    // the layout is checked against.
    shop.CheckLandmarks(furniture, grid.boxSpawnPosition);
    AddRooms(root.AddChild("Rooms").Add<RoomManager>(), shop);
}

} // namespace gleanwick
