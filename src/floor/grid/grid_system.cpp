/*
 * Converts between cells and world positions on an isometric lattice. An origin object shifts the
 * result, and a mirrored one also turns x around.
 */
#include "floor/grid/grid_system.h"

#include "engine/scene/scene_object.h"

namespace gleanwick {

namespace {

constexpr Vec2 HalfCell{0.5f, 0.5f};

// A negative determinant means an odd number of mirrorings, so two flipped parents cancel out.
bool IsMirrored(const SceneObject& object) {
    return object.WorldTransform().Determinant() < 0;
}

} // namespace

Vec2 GridSystem::Cell2World(Vec2 cell, Vec2 origin, bool flipped) const {
    // With a grid size of 2 by 1, cell (3, 1) lands at (2, 2), or at (-2, 2) when flipped.
    const float across = (cell.x - cell.y) * gridSize.x / 2;
    return origin + Vec2{flipped ? -across : across, (cell.x + cell.y) * gridSize.y / 2};
}

Vec2 GridSystem::Cell2World(Vec2i cell, const SceneObject& origin, bool flipInvert) const {
    return Cell2World(cell.ToVec2(), origin.Position(), IsMirrored(origin) != flipInvert);
}

Vec2 GridSystem::CellToWorldCenter(Vec2i cell) const {
    return Cell2World(cell.ToVec2() + HalfCell);
}

Vec2 GridSystem::CellToWorldCenter(Vec2i cell, const SceneObject& origin) const {
    return Cell2World(cell.ToVec2() + HalfCell, origin.Position(), IsMirrored(origin));
}

Vec2i GridSystem::World2Cell(Vec2 position) const {
    // Reverses `Cell2World`: (2, 2) becomes halves (2, 4), which give x = 3 and y = 1.
    const Vec2 halves = position / (gridSize / 2);
    return {TruncToInt((halves.x + halves.y) / 2), TruncToInt((halves.y - halves.x) / 2)};
}

Vec2i GridSystem::World2Cell(Vec2 position, const SceneObject& origin) const {
    const Vec2 offset = position - origin.Position();
    return World2Cell({IsMirrored(origin) ? -offset.x : offset.x, offset.y});
}

} // namespace gleanwick
