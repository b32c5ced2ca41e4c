#pragma once

#include "engine/base/math.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace gleanwick {

/// Whoever can hold a walk cell. It releases its claims before it goes away.
class CellClaimant {
public:
    virtual const std::string& ClaimantName() const = 0;
    virtual void MovementLog(std::string_view message) = 0;

protected:
    ~CellClaimant() = default;
};

/// Keeps customers from sharing a walk cell. Each holds at most the cell it stands on and the one it is about to
/// enter; a step is reserve, walk, commit. A customer's own claims never block it.
class CustomerOccupancyService {
public:
    bool TryRegisterOccupant(CellClaimant& customer, Vec2i cell);
    bool TryReserveCell(CellClaimant& customer, Vec2i fromCell, Vec2i targetCell);
    bool CommitMove(CellClaimant& customer, Vec2i fromCell, Vec2i targetCell);
    void ReleaseAll(const CellClaimant& customer);

    /// The other customer who stands on the cell, else the one who has reserved it.
    const CellClaimant* TryGetClaimingCustomer(Vec2i cell, const CellClaimant* customer) const;
    const CellClaimant* TryGetOccupant(Vec2i cell) const { return occupied.HolderOf(cell); }
    bool IsClaimedByOther(Vec2i cell, const CellClaimant* customer) const;
    bool IsOccupiedByOther(Vec2i cell, const CellClaimant* customer) const;
    /// Logs an error when the customer does not stand where it believes.
    bool TryHasOccupiedCell(const CellClaimant& customer, Vec2i expectedCell) const;

    size_t ClaimCount() const { return occupied.byCell.size() + reserved.byCell.size(); }
    /// Logs an error for every claim whose two sides disagree.
    void ValidateConsistency() const;

private:
    /// Two maps that are each other's inverse.
    struct Claims {
        std::unordered_map<Vec2i, const CellClaimant*> byCell;
        std::unordered_map<const CellClaimant*, Vec2i> byCustomer;

        const CellClaimant* HolderOf(Vec2i cell) const;
        bool Holds(const CellClaimant& customer, Vec2i cell) const;
        void Set(const CellClaimant& customer, Vec2i cell);
        void Remove(const CellClaimant& customer);
        void Validate(std::string_view kind) const;
    };

    Claims occupied;
    Claims reserved;
};

} // namespace gleanwick
