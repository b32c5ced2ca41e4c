#pragma once

#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

class RoomCellData;

/// Cells by coordinate, in one flat table because path finding asks for thousands of them a frame.
class CellMap {
public:
    /// Coordinates run from 0 up to but without this.
    static constexpr int Side = 128;

    static constexpr bool Holds(Vec2i cell) { return cell.x >= 0 && cell.x < Side && cell.y >= 0 && cell.y < Side; }

    RoomCellData* Find(Vec2i cell) const { return Holds(cell) ? table[IndexOf(cell)] : nullptr; }

    void Set(Vec2i cell, RoomCellData& data) {
        RoomCellData*& entry = table.at(IndexOf(cell));
        if (!entry) coordinates.push_back(cell);
        entry = &data;
    }

    /// In the order in which they were first set.
    const std::vector<Vec2i>& Coordinates() const { return coordinates; }

private:
    static std::size_t IndexOf(Vec2i cell) { return static_cast<std::size_t>(cell.y * Side + cell.x); }

    std::vector<RoomCellData*> table = std::vector<RoomCellData*>(std::size_t{Side} * Side);
    std::vector<Vec2i> coordinates;
};

} // namespace gleanwick
