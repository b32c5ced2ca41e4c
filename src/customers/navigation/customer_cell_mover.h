#pragma once

#include "customers/navigation/customer_ghost_mover.h"

namespace gleanwick {

/// How a walk ended.
enum class CustomerMovementResult {
    ReachedTarget,
    AbortedNoPath,
    AbortedFailedToRegisterInitialCellOccupancy,
    AbortedBlockedTooLong,
    AbortedFailedToCommitMove,
    InterruptedByStateChange,
};

/// Walks one figure to a cell, a step at a time and in game time. A blocked figure finds a new path, steps aside or,
/// in the end, walks through the crowd. Targets that move (a customer point, a place in the queue) are followed.
class CustomerCellMover {
public:
    explicit CustomerCellMover(CustomerRenderer& figure)
        : owner(figure), helpers(figure), ghostMover(figure, helpers) {}

    /// Takes at least one frame unless it fails or teleports, so a caller may simply walk again.
    RoutineOf<CustomerMovementResult> WalkToCell(Vec2i cell);
    bool IsWalking() const { return isWalking; }

private:
    /// Why the walk must stop; nothing while it goes on.
    using Stop = std::optional<CustomerMovementResult>;

    struct Reservation {
        enum class Kind { Step, GhostEscape, TryAgain, GiveUp };

        Kind kind;
        Vec2i cell{};
    };

    bool TryPrepareMovement(Vec2i cell);
    Vec2i ResolveTarget(Vec2i cell) const;
    void FinishMovement();
    RoutineOf<CustomerMovementResult> FollowPath();
    Stop RebuildPathIfNeeded(bool force);

    RoutineOf<Stop> ExecuteMovementStep();
    bool InterruptForClosing();
    Reservation WaitForTargetCellReservation(Vec2i current, Vec2i next);
    std::optional<Vec2i> TryReserveDetourCell(Vec2i current, Vec2i blocked);
    RoutineOf<bool> MoveToCell(Vec2i current, Vec2i next);
    bool TeleportToCell(Vec2i current, Vec2i next);

    void ValidateQueueTargetCell();
    Stop ValidateFurnitureTargetCell();

    CustomerRenderer& owner;
    CustomerCellMoverHelpers helpers;
    CustomerGhostMover ghostMover;
    Vec2i targetCell;
    bool isWalking = false;
};

} // namespace gleanwick
