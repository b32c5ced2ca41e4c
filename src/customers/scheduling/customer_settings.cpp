/*
 * Ties each tuning value of customers, their figures and their animations to its name in the data
 * and puts limits on most of them. Three small helpers pass the value to Members first and judge
 * it afterwards, so a value that has just been read is the one tested. The settings nest: the
 * customer settings hand on the figure, and the figure hands on the animation. The names given
 * here are the ones a data file uses, so renaming one breaks the files that mention it.
 */
#include "customers/scheduling/customer_settings.h"

#include "engine/io/members.h"

namespace gleanwick {
namespace {

// Both ends are allowed, so 0 and 1 pass while 1.2 and -0.1 are refused. NaN is refused too, since
// every comparison with it is false.
void Chance(Members& members, std::string_view name, float& chance) {
    members(name, chance);
    members.Check(chance >= 0 && chance <= 1, name, "must lie between 0 and 1");
}

// The limit is an int for whole and fractional members alike and is cast to the member's own type
// before comparing. The limit itself passes: with 1, a value of 1 is fine and 0 is refused.
template <class Number>
void AtLeast(Members& members, std::string_view name, Number& value, int lowest) {
    members(name, value);
    members.Check(value >= static_cast<Number>(lowest), name, "must be at least " + std::to_string(lowest));
}

// Serves Vec2 and Vec2i, as it needs only x and y. Equal ends pass, so {3, 3} is a fixed value;
// {5, 2} fails on order and {-1, 2} on sign. Together the two tests also keep y from being
// negative.
template <class Pair>
void Range(Members& members, std::string_view name, Pair& range) {
    members(name, range);
    members.Check(range.x >= 0 && range.x <= range.y, name, "must run upwards from 0 or more");
}

} // namespace

void CustomerAnimationSettings::Describe(Members& members) {
    AtLeast(members, "walkSoundTime", walkSoundTime, 0);
    Chance(members, "idleSoundPercentage", idleSoundPercentage);
    Chance(members, "showEventSpeechBubblePercentage", showEventSpeechBubblePercentage);
    Range(members, "initialEventAnimWaitTime", initialEventAnimWaitTime);
    Range(members, "eventAnimWaitTime", eventAnimWaitTime);
}

void CustomerFigureSettings::Describe(Members& members) {
    // The offsets are positions rather than ranges, so either part may be negative and no limit
    // applies.
    members("normalCustomerOffset", normalCustomerOffset);
    members("storyCustomerOffset", storyCustomerOffset);
    AtLeast(members, "moveTimePerUnit", moveTimePerUnit, 0);
    Range(members, "movementRecoveryWaitRange", movementRecoveryWaitRange);
    AtLeast(members, "searchTime", searchTime, 0);
    AtLeast(members, "itemPickTime", itemPickTime, 0);
    Range(members, "eventTimeToSearchFurniture", eventTimeToSearchFurniture);
    Chance(members, "randomWalkProbability", randomWalkProbability);
    Range(members, "checkTimeoutRange", checkTimeoutRange);
    Chance(members, "probabilityToWalkInsideEventSpace", probabilityToWalkInsideEventSpace);
    members("animation", animation);
}

void CustomerSettings::Describe(Members& members) {
    AtLeast(members, "maxCustomersInShop", maxCustomersInShop, 0);
    AtLeast(members, "maxCustomersMorePerRoomUnlocked", maxCustomersMorePerRoomUnlocked, 0);
    Chance(members, "oldCustomersPercentage", oldCustomersPercentage);
    // The bound is exclusive, so 4 admits at most 3. The floor is 1 and not 0, because no count of
    // days from 0 upwards lies below 0.
    AtLeast(members, "maxCustomerWaitDays", maxCustomerWaitDays, 1);
    Range(members, "wantedItemsPerCustomer", wantedItemsPerCustomer);
    Range(members, "ItemsWantedMorePerRoom", ItemsWantedMorePerRoom);
    Range(members, "ItemsWantedMoreDuringEvent", ItemsWantedMoreDuringEvent);
    AtLeast(members, "MinimumFurnitureToVisit", MinimumFurnitureToVisit, 0);
    Range(members, "timeForNextCustomer", timeForNextCustomer);
    members("timeDecreasePerRoom", timeDecreasePerRoom);
    Chance(members, "lookOnlyCustomerPercentage", lookOnlyCustomerPercentage);
    Chance(members, "chanceOfCustomerJustLookingAtFurniture", chanceOfCustomerJustLookingAtFurniture);
    Range(members, "discountedItemsPerXCustomer", discountedItemsPerXCustomer);
    AtLeast(members, "minutesToWaitForCustomer", minutesToWaitForCustomer, 0);
    AtLeast(members, "maxEventPeopleWalkingInStore", maxEventPeopleWalkingInStore, 0);
    // With 0 a customer could change rooms for ever without looking at anything.
    AtLeast(members, "minimumFurnitureToVisitInARoom", minimumFurnitureToVisitInARoom, 1);
    AtLeast(members, "maxViewedFurnitureCount", maxViewedFurnitureCount, 0);
    Chance(members, "chanceToMoveToAdjacentRoom", chanceToMoveToAdjacentRoom);
    members("avoidRevisitingViewedFurniture", avoidRevisitingViewedFurniture);
    members("avoidImmediateAdjacentRoomBacktracking", avoidImmediateAdjacentRoomBacktracking);
    members("teleportCells", teleportCells);
    AtLeast(members, "teleportStepCost", teleportStepCost, 0);
    members("figure", figure);
}

} // namespace gleanwick
