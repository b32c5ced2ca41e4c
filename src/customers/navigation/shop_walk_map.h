#pragma once

#include "customers/navigation/walk_map.h"

namespace gleanwick {

/// The running shop's walk cells, as the searches see them. Customers do not block a cell; they only heat it.
class ShopWalkMap final : public WalkMap {
public:
    WalkArea Area() const override;
    bool IsCellBlocked(Vec2i cell) const override;
    Vec2i FindNextAvailableCell(Vec2i cell) const override;
    float GetCellHeat(Vec2i cell) const override;
    MoveRestriction GetMoveRestriction(Vec2i cell) const override;
};

} // namespace gleanwick
