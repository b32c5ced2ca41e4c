#pragma once

#include "engine/base/math.h"
#include "engine/scene/routine.h"

#include <string_view>

namespace gleanwick {

class CustomerRenderer;

/// The pieces that ordinary steps, teleports and ghost walks are all made of.
class CustomerCellMoverHelpers {
public:
    explicit CustomerCellMoverHelpers(CustomerRenderer& figure) : owner(figure) {}

    void RequestRepath();
    /// Announces the reserved cell to the crowd heat, so that others plan around it.
    void HeadFor(Vec2i reservedCell);
    /// Turns and walks straight onto a cell without touching any claim.
    Routine GlideTo(Vec2i cell);
    /// Makes the reserved cell the figure's own; when that fails, the figure is back on `currentCell`.
    /// `kind` names the move in the log.
    bool Commit(std::string_view kind, Vec2i currentCell, Vec2i reservedCell);
    void FailedToCommitMove(Vec2i currentCell);

private:
    void FaceMoveDirection(Vec2 from, Vec2 to);

    CustomerRenderer& owner;
};

} // namespace gleanwick
