/*
 * Keeps two claim tables, one for cells stood on and one for cells about to be entered, and lets a
 * customer claim a cell only if nobody else appears for it in either. `Claims::Set` overwrites
 * without asking, so the methods that call it look for another claimant first. A customer must be
 * registered before it can reserve a different cell, because reserving and committing both check
 * where it stands.
 */
#include "customers/navigation/customer_occupancy_service.h"

#include "engine/base/log.h"
#include "engine/base/math_format.h"
#include "engine/text/markup.h"

namespace gleanwick {

bool CustomerOccupancyService::TryRegisterOccupant(CellClaimant& customer, Vec2i cell) {
    if (const CellClaimant* other = TryGetClaimingCustomer(cell, &customer)) {
        customer.MovementLog(fmt::format("cell {} already claimed by {}", cell, Literal(other->ClaimantName())));
        return false;
    }
    // Registering places the customer directly, so a step it had reserved from its former cell no
    // longer applies.
    reserved.Remove(customer);
    occupied.Set(customer, cell);
    return true;
}

bool CustomerOccupancyService::TryReserveCell(CellClaimant& customer, Vec2i fromCell, Vec2i targetCell) {
    // Staying put needs no reservation, so an earlier one is given up. This counts as success
    // without checking that the customer really stands there.
    if (fromCell == targetCell) {
        reserved.Remove(customer);
        return true;
    }
    // A refusal leaves an earlier reservation as it was; a success replaces it, since `Set` first
    // removes the old claim.
    if (!TryHasOccupiedCell(customer, fromCell) || IsClaimedByOther(targetCell, &customer)) return false;
    reserved.Set(customer, targetCell);
    return true;
}

bool CustomerOccupancyService::CommitMove(CellClaimant& customer, Vec2i fromCell, Vec2i targetCell) {
    // All three conditions are tested before anything changes, so after a failed commit the
    // customer still holds its old cell and any reservation.
    if (!TryHasOccupiedCell(customer, fromCell) || !reserved.Holds(customer, targetCell) ||
        IsClaimedByOther(targetCell, &customer))
        return false;
    reserved.Remove(customer);
    // Frees `fromCell` as well, because a customer has only one entry in each table.
    occupied.Set(customer, targetCell);
    return true;
}

void CustomerOccupancyService::ReleaseAll(const CellClaimant& customer) {
    reserved.Remove(customer);
    occupied.Remove(customer);
}

const CellClaimant* CustomerOccupancyService::TryGetClaimingCustomer(Vec2i cell, const CellClaimant* customer) const {
    for (const Claims* claims : {&occupied, &reserved}) {
        const CellClaimant* holder = claims->HolderOf(cell);
        if (holder && holder != customer) return holder;
    }
    return nullptr;
}

bool CustomerOccupancyService::IsClaimedByOther(Vec2i cell, const CellClaimant* customer) const {
    return TryGetClaimingCustomer(cell, customer) != nullptr;
}

bool CustomerOccupancyService::IsOccupiedByOther(Vec2i cell, const CellClaimant* customer) const {
    const CellClaimant* occupant = TryGetOccupant(cell);
    return occupant && occupant != customer;
}

// Checks both directions of the occupied table, so it also notices a cell whose holder is someone
// else although the customer's own entry names it. The first reason that fits is the one logged.
bool CustomerOccupancyService::TryHasOccupiedCell(const CellClaimant& customer, Vec2i expectedCell) const {
    const CellClaimant* occupant = TryGetOccupant(expectedCell);
    std::string_view reason;
    if (!occupied.byCustomer.contains(&customer))
        reason = " has no occupied cell";
    else if (!occupied.Holds(customer, expectedCell))
        reason = ": occupied cell doesn't match expected cell";
    else if (!occupant)
        reason = ": expected cell has no occupant";
    else if (occupant != &customer)
        reason = ": different occupant than expected";
    else
        return true;
    Log::Error("Error in OccupancyService, customer: {}{}", Literal(customer.ClaimantName()), reason);
    return false;
}

void CustomerOccupancyService::ValidateConsistency() const {
    occupied.Validate("occupancy");
    reserved.Validate("reservation");
}

const CellClaimant* CustomerOccupancyService::Claims::HolderOf(Vec2i cell) const {
    const auto found = byCell.find(cell);
    return found == byCell.end() ? nullptr : found->second;
}

bool CustomerOccupancyService::Claims::Holds(const CellClaimant& customer, Vec2i cell) const {
    const auto found = byCustomer.find(&customer);
    return found != byCustomer.end() && found->second == cell;
}

void CustomerOccupancyService::Claims::Set(const CellClaimant& customer, Vec2i cell) {
    // Without this the customer's former cell would stay in `byCell` and look taken for good.
    Remove(customer);
    byCell[cell] = &customer;
    byCustomer[&customer] = cell;
}

void CustomerOccupancyService::Claims::Remove(const CellClaimant& customer) {
    const auto found = byCustomer.find(&customer);
    if (found == byCustomer.end()) return;
    // The cell must be read through `found` before the next line erases that entry. Removing a
    // customer without a claim does nothing.
    byCell.erase(found->second);
    byCustomer.erase(found);
}

// Walks both maps, since an entry present in only one of them would go unnoticed from the other
// side. It only reports and repairs nothing.
void CustomerOccupancyService::Claims::Validate(std::string_view kind) const {
    for (const auto& [cell, customer] : byCell)
        if (!Holds(*customer, cell))
            Log::Error("Customer {} mismatch for {} on cell {}.", kind, Literal(customer->ClaimantName()), cell);
    for (const auto& [customer, cell] : byCustomer)
        if (HolderOf(cell) != customer)
            Log::Error("Customer reverse {} mismatch for {} on cell {}.", kind, Literal(customer->ClaimantName()),
                       cell);
}

} // namespace gleanwick
