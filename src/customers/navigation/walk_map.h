#pragma once

#include "engine/base/math.h"

#include <cstdint>

namespace gleanwick {

enum class MoveRestriction : int32_t;

/// The rectangle of walk cells that a search covers, numbered row by row.
struct WalkArea {
    Vec2i start;
    Vec2i size;

    bool Contains(Vec2i cell) const {
        return cell.x >= start.x && cell.y >= start.y && cell.x < start.x + size.x && cell.y < start.y + size.y;
    }
    size_t CellCount() const { return size.x > 0 && size.y > 0 ? static_cast<size_t>(size.x * size.y) : 0; }
    size_t IndexOf(Vec2i cell) const { return static_cast<size_t>(cell.x - start.x + size.x * (cell.y - start.y)); }
};

/// What the searches need to know of the floor. They know nothing of customers.
class WalkMap {
public:
    virtual ~WalkMap() = default;

    virtual WalkArea Area() const = 0;
    virtual bool IsCellBlocked(Vec2i cell) const = 0;
    /// The cell that stands in for a blocked start or goal.
    virtual Vec2i FindNextAvailableCell(Vec2i cell) const = 0;
    virtual float GetCellHeat(Vec2i cell) const = 0;
    virtual MoveRestriction GetMoveRestriction(Vec2i cell) const = 0;

    Vec2i FreeCellFor(Vec2i cell) const { return IsCellBlocked(cell) ? FindNextAvailableCell(cell) : cell; }
};

} // namespace gleanwick
