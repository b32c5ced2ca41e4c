/*
 * Gathers the cells of unlocked rooms into one map of game cells and one of the walk cells at
 * their corners, and searches both. Unlocking a room registers its cells, marks their corners
 * dirty, spawns its furniture and then recalculates the dirty corners. The game cell map points
 * into the rooms' own containers, so those vectors must not reallocate once loaded. Walk cells
 * belong to the manager.
 */
#include "floor/grid/grid_manager.h"

#include "core/lifecycle/game_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "floor/rooms/room.h"

#include <unordered_set>

namespace gleanwick {

namespace {

// Straight steps come before diagonal ones, so among equally near cells the search meets a
// straight neighbour of the start first.
constexpr std::array<Vec2i, 8> Directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};
constexpr std::size_t MaxSearchSteps = 7500;
constexpr int RandomCellTries = 10;

} // namespace

GridManager::GridManager() {
    defaultData.invalid = true;
}

void GridManager::SceneAwake() {
    Game().gridManager = this;
}

void GridManager::Describe(Members& members) {
    members("boxSpawnPosition", boxSpawnPosition);
}

void GridManager::UnlockRoom(Room& room, bool firstTime) {
    RoomDataContainer& container = room.cellSettings;
    // A room is known by the address of its container, not by its index.
    if (std::ranges::count(containersLoaded, &container) > 0) return;
    containersLoaded.push_back(&container);
    totalBounds.Encapsulate(container.bounds);

    for (RoomCellData& cell : container.roomCells) {
        cell.roomIndex = room.roomIndex;
        RegisterCell(cell);
    }
    for (const PrePlacedFurniture& marker : room.preplacedFurniture) {
        marker.Spawn(firstTime);
    }
    // Runs after the spawning, so that the corners take in what the pieces changed on the game
    // cells.
    UpdateAllDirtyWalkPaths();
    Game().customerManager->RefreshStoreLayoutVersion();
}

void GridManager::RegisterCell(RoomCellData& cell) {
    if (RoomCellData* old = gameCells.Find(cell.cell)) {
        // The earlier room keeps the coordinate unless the new cell is flagged to replace it. A
        // cell turned away here enters neither the map nor the event list.
        if (!cell.overwriteCells) return;
        // Whatever stands here stays, and will release the new cell.
        cell.heat = old->heat;
        cell.isBlocked = old->isBlocked;
        cell.carpetsCounter = old->carpetsCounter;
        cell.hiddenCounter = old->hiddenCounter;
        // The map is about to drop the old cell, so the event list must not keep it either.
        std::erase(allEventCells, old);
    }
    gameCells.Set(cell.cell, cell);
    MarkCorners(cell.cell);
    if (cell.isEventSpace) allEventCells.push_back(&cell);
}

void GridManager::MarkCorners(Vec2i gameCell) {
    // Game cell (3, 2) touches the walk cells (3, 2), (3, 3), (4, 2) and (4, 3). Neighbouring
    // cells share corners, so a corner is created only once.
    for (const Vec2i offset : {Vec2i{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        const Vec2i corner = gameCell + offset;
        // The store is a deque because appending to it leaves its elements in place. A vector
        // could move them and break the pointers in the map.
        if (!walkCells.Find(corner)) walkCells.Set(corner, walkCellStore.emplace_back(RoomCellData{.cell = corner}));
        walkCells.Find(corner)->dirty = true;
    }
}

void GridManager::UpdateAllDirtyWalkPaths() {
    for (RoomCellData& cell : walkCellStore) {
        if (cell.dirty) cell.RecalculateWalkCellData();
    }
}

MoveRestriction GridManager::GetMoveRestriction(int x, int y) {
    const RoomCellData& cell = GetCell(x, y);
    // Both flags set cancel each other out, just like none set.
    if (cell.walkOnlyUp == cell.walkOnlyDown) return MoveRestriction::None;
    return cell.walkOnlyUp ? MoveRestriction::UpOnly : MoveRestriction::DownOnly;
}

Color GridManager::GetCellHeatAsColor(Vec2i cell) {
    const float heat = GetCell(cell).heat;
    if (heat >= 10) return Color::Clear();
    // Runs from green to red: heat 4 gives t = 0.5, and from 8 up to 10 the colour stays fully
    // red.
    const float t = Clamp01(heat / 8);
    return {t, 1 - t, 0.14f * t, 0.42f + 0.14f * t};
}

bool GridManager::IsCellOutOfBounds(Vec2i cell) const {
    return cell.x < totalBounds.startX || cell.x > totalBounds.startX + totalBounds.sizeX ||
           cell.y < totalBounds.startY || cell.y > totalBounds.startY + totalBounds.sizeY;
}

std::array<RoomCellData*, 4> GridManager::GetCellsAroundWalkingCell(Vec2i walkCell) {
    const auto [x, y] = walkCell;
    return {&GetCell(x - 1, y - 1), &GetCell(x - 1, y), &GetCell(x, y - 1), &GetCell(x, y)};
}

std::array<RoomCellData*, 4> GridManager::GetCellsAroundNormalCell(Vec2i gameCell) {
    const auto [x, y] = gameCell;
    return {&GetWalkCellInternal(x, y), &GetWalkCellInternal(x, y + 1), &GetWalkCellInternal(x + 1, y),
            &GetWalkCellInternal(x + 1, y + 1)};
}

// Searches breadth first, where a diagonal step counts as much as a straight one. The result is
// the block's corner with the lowest x and y. Gaps in the floor reach `validFunction` as the
// invalid cell, so it must refuse that one.
RoomCellData* GridManager::FindNearestAvailableCell(Vec2i currentCell, bool isNpc, Vec2i size,
                                                    const CellTest& validFunction) {
    const auto cellAt = [&](Vec2i cell) { return isNpc ? &GetWalkCell(cell) : &GetCell(cell); };
    const auto blockPasses = [&](Vec2i corner) {
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                if (!validFunction(*cellAt(corner + Vec2i{x, y}))) return false;
            }
        }
        return true;
    };
    const auto hasRoomAround = [&](Vec2i corner) {
        // Shifts the whole block by one step in each direction. For a single cell that tests its
        // eight neighbours.
        return std::ranges::all_of(Directions, [&](Vec2i step) { return blockPasses(corner + step); });
    };

    if (blockPasses(currentCell)) return cellAt(currentCell);

    // Beyond the floor there is nothing to find, and most of a search in vain would be spent there.
    const Vec2 start = currentCell.ToVec2();
    const Rect floor = Rect::FromSize(Vec2i{totalBounds.startX, totalBounds.startY}.ToVec2(),
                                      Vec2i{totalBounds.sizeX, totalBounds.sizeY}.ToVec2());
    // The start is included so that a search from outside can still reach the floor. With a floor
    // from 0 to 10 and a start at x = 15, x runs from -2 to 17.
    const Rect searched = floor.Union({start, start}).Grown(2);

    RoomCellData* nearestCramped = nullptr;
    std::vector<Vec2i> queue{currentCell};
    std::unordered_set<Vec2i> visited{currentCell};
    // The vector serves as the queue, with `next` as its head. It is read by index because
    // `push_back` may move its contents.
    for (std::size_t next = 0; next < queue.size() && next < MaxSearchSteps; ++next) {
        for (const Vec2i step : Directions) {
            const Vec2i candidate = queue[next] + step;
            if (!searched.Contains(candidate.ToVec2()) || !visited.insert(candidate).second) continue;
            if (blockPasses(candidate)) {
                if (!isNpc || hasRoomAround(candidate)) return cellAt(candidate);
                // The first one found is the nearest, so later ones do not replace it. It is used
                // only if the search ends without a roomy block.
                if (!nearestCramped) nearestCramped = cellAt(candidate);
            }
            // Queued even if the block fails, so the search passes through walls and furniture.
            // Nearest means by distance, not by a path one could walk.
            queue.push_back(candidate);
        }
    }
    return nearestCramped;
}

RoomCellData* GridManager::FindRandomAvailableCell() {
    const std::vector<Vec2i>& coordinates = gameCells.Coordinates();
    if (coordinates.empty()) return nullptr;
    // The limit keeps this short when few cells are visible. The last pick below is not tested, so
    // it may be blocked or hidden.
    for (int attempt = 0; attempt < RandomCellTries; ++attempt) {
        RoomCellData& cell = GetCell(Random::Pick(coordinates));
        if (cell.IsVisible()) return &cell;
    }
    return &GetCell(Random::Pick(coordinates));
}

} // namespace gleanwick
