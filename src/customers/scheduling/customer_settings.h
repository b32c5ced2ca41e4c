#pragma once

#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

class Members;

// Ranges are (lowest, highest); times are game seconds.

/// The designer values of a character's animation.
struct CustomerAnimationSettings {
    float walkSoundTime = 0.3f;
    float idleSoundPercentage = 0.3f;
    float showEventSpeechBubblePercentage = 0.5f;
    Vec2 initialEventAnimWaitTime{0, 3};
    Vec2 eventAnimWaitTime{3, 12};

    void Describe(Members& members);
};

/// The designer values of a customer's figure.
struct CustomerFigureSettings {
    Vec2 normalCustomerOffset{0, 2.5f};
    Vec2 storyCustomerOffset{0, 0};
    float moveTimePerUnit = 1;
    Vec2 movementRecoveryWaitRange{1, 3};
    float searchTime = 3;
    float itemPickTime = 2;
    Vec2 eventTimeToSearchFurniture{1, 4};
    float randomWalkProbability = 0.1f;
    Vec2 checkTimeoutRange{5, 15};
    float probabilityToWalkInsideEventSpace = 0.3f;
    CustomerAnimationSettings animation;

    void Describe(Members& members);
};

/// The designer values of the customer manager; the game scene's are in data/scene/customer_manager.json.
struct CustomerSettings {
    int maxCustomersInShop = 2;
    int maxCustomersMorePerRoomUnlocked = 1;
    float oldCustomersPercentage = 0.5f;
    int maxCustomerWaitDays = 4; ///< Exclusive.
    Vec2i wantedItemsPerCustomer{1, 3};
    Vec2i ItemsWantedMorePerRoom{0, 1};
    Vec2i ItemsWantedMoreDuringEvent{1, 2};
    int MinimumFurnitureToVisit = 3;
    Vec2 timeForNextCustomer{3, 15};
    Vec2 timeDecreasePerRoom{0.6f, 0.75f};
    float lookOnlyCustomerPercentage = 0.5f;
    float chanceOfCustomerJustLookingAtFurniture = 0.25f;
    Vec2i discountedItemsPerXCustomer{4, 5};
    float minutesToWaitForCustomer = 15;
    int maxEventPeopleWalkingInStore = 1;

    int minimumFurnitureToVisitInARoom = 2;
    int maxViewedFurnitureCount = 6;
    float chanceToMoveToAdjacentRoom = 0.7f;
    bool avoidRevisitingViewedFurniture = true;
    bool avoidImmediateAdjacentRoomBacktracking = true;

    std::vector<Vec2i> teleportCells; ///< Walk cells that are all connected to each other.
    int teleportStepCost = 800;

    CustomerFigureSettings figure;

    void Describe(Members& members);
};

} // namespace gleanwick
