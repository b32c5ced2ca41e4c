#pragma once

#include "engine/base/math.h"

namespace gleanwick {

class SceneObject;

/// An isometric lattice: x runs up to the right, y up to the left, and a cell's position is its bottom corner.
/// Measured from an origin object, it is mirrored whenever that object is.
class GridSystem {
public:
    explicit GridSystem(Vec2 size) : gridSize(size) {}

    Vec2 Cell2World(Vec2i cell, bool flipped = false) const { return Cell2World(cell.ToVec2(), {}, flipped); }
    Vec2 Cell2World(Vec2 cell, Vec2 origin = {}, bool flipped = false) const;
    /// `flipInvert` mirrors exactly when the origin is not mirrored.
    Vec2 Cell2World(Vec2i cell, const SceneObject& origin, bool flipInvert = false) const;
    Vec2 Cell2WalkWorld(Vec2i cell) const { return Cell2World(cell); }

    Vec2 CellToWorldCenter(Vec2i cell) const;
    Vec2 CellToWorldCenter(Vec2i cell, const SceneObject& origin) const;

    /// Cuts toward zero, so points up to one cell below an axis still give 0 on it.
    Vec2i World2Cell(Vec2 position) const;
    Vec2i World2Cell(Vec2 position, const SceneObject& origin) const;
    Vec2i World2WalkCell(Vec2 position) const { return World2Cell(position); }

    /// The width and height of one diamond in world units.
    Vec2 gridSize;
};

} // namespace gleanwick
