#pragma once

#include "customers/navigation/customer_cell_mover.h"
#include "customers/navigation/customer_navigation_state.h"
#include "customers/navigation/customer_occupancy_service.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_settings.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "input/selection/clickable.h"

namespace gleanwick {

class BuyDisplay;
class CustomerAnimation;
class Furniture;
class ItemRenderer;
class SortingGroup;
class SpeechBubble;
class TrashSpawner;

/// One customer on the shop floor. Whenever no task is running, it looks at its record's state and either changes the
/// state or starts the routine for it. The routines are spread over the customer_renderer_*.cpp files by phase.
class CustomerRenderer final : public Component, public IClickable, public CellClaimant {
public:
    explicit CustomerRenderer(const CustomerFigureSettings& designed) : settings(designed) {}

    void InitWithCustomer(std::shared_ptr<Customer> record);
    /// Removes the customer for good. The figure may be inside its own routine.
    void Despawn();
    /// Stops every routine, when the game is left.
    void CleanUp();

    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 /*clickPos*/) override {}
    void MouseEnter() override;
    void MouseExit() override;

    /// The customer's own log, which is printed as a whole when a visit is cut short.
    void Log(std::string_view message);
    void LogError(std::string_view message);
    void MovementLog(std::string_view message) override { Log(message); }
    const std::string& ClaimantName() const override { return customer->Name; }

    void SetSortingOrder(int order);
    int GetSortingOrder() const;
    void SortForCell(Vec2i cell);
    void SetVisible(bool visible);

    // Walking

    /// Leaves the outcome in `lastMovementResult`.
    Routine WalkToCell(Vec2i cell);
    bool IsWalking() const { return cellMover.IsWalking(); }
    /// Puts figure and record on the cell. Claims are the caller's business.
    void PlaceOnCell(Vec2i cell);
    /// Claims the record's cell, or moves to the nearest free one when somebody else has it.
    bool RegisterCurrentOrFallbackCellOccupancy();
    /// Afterwards the figure holds no cell until its next walk.
    bool TryTeleportToCell(Vec2i cell);
    static void RefreshHeatAround(Vec2i cell);
    /// Where a walk to the visited piece should end; nothing in any other state or when the piece has no free point.
    std::optional<Vec2i> TryResolveQueuedFurnitureTargetCell(Vec2i preferredTargetCell) const;
    /// The same for a walk to the queue.
    std::optional<Vec2i> TryResolveShopQueueTargetCell(Vec2i preferredTargetCell) const;
    void UpdatePositionInQueue(int index, Vec2i queuePosition);

    /// The placed item that the record names as `nextItem`, while it exists.
    ItemRenderer* WantedItem() const;

    /// Puts a member of an event's cast on a free cell of the event floor.
    void SpawnAtCellOnEventFloor();

    // For developers
    void RandomizeLook();
    void TestExcited();
    void TestThinking();
    void PreviewLook();

    const CustomerFigureSettings& settings;
    std::shared_ptr<Customer> customer;
    Handle<CustomerAnimation> customerAnimation;
    CustomerNavigationState navigationState;
    std::vector<Vec2i> path;        ///< The cells still to walk, the next one first.
    bool pathUpdateAllowed = false; ///< A new path is wanted before the next step.
    CustomerMovementResult lastMovementResult = CustomerMovementResult::ReachedTarget;
    int targetQueueIndex = -1;
    Vec2i targetQueueCell;
    bool autoClickWhenStopped = false;
    bool leaveAfterConversation = false;
    float checkTimer = -20; ///< Game seconds until a cast member thinks about walking; not yet drawn while below -10.

private:
    // customer_renderer.cpp
    void OnAttach() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Dress();
    void ShowViewerName();
    void SetWaitingForClick(bool waiting);
    void WriteJourneyReport() const;
    /// Around the bubble of one who waits for a click, on the screen.
    std::optional<Rect> BubbleReach() const;

    // customer_renderer_dispatch.cpp
    void Dispatch();
    void StartTask(Routine routine) { task = StartRoutine(std::move(routine)); }
    void WaitForTimeSlot();
    void EnterShop();
    void DecideWhetherToBrowse();
    void FinishBrowsing();

    // customer_renderer_walking.cpp
    bool WalkFailed() const { return lastMovementResult != CustomerMovementResult::ReachedTarget; }
    Routine RecoverAfterFailedMovement(CustomerState nextState);
    /// Whether the figure reached the cell and is still in that state; after a failed walk it waits to try again.
    RoutineOf<bool> WalkToCellIn(CustomerState state, Vec2i cell);
    bool TryMoveToNearestAvailableNavigationCell();
    bool TryHandleExitMovementFallback();
    void ReleaseNavigationOccupancy();
    void ForgetPath();

    // customer_renderer_browsing.cpp
    void LookForFurniture();
    Routine WalkToNextFurniture();
    Routine SearchForItem();
    Furniture* VisitedFurnitureOrGiveUp(std::string_view noFurnitureMessage);
    void GiveUpFurniture(std::string_view reason);
    bool CanTake(const ItemRenderer& item, const Furniture& furniture) const;
    void Take(ItemRenderer& item, const Furniture& furniture);
    void ReleaseWantedItem();

    // customer_renderer_checkout.cpp
    Routine WalkToCounter();
    bool TryHandleQueueMovementFallback();
    Routine BuyItems();
    Routine WaitToBeServed();
    Routine Pay();
    void LeaveQueue();
    Routine WalkToExit();
    Routine TeleportAway();

    // customer_renderer_stories.cpp
    Routine WalkToHeroPosition();
    Routine WalkToHeroTutorialCell();
    void WaitForHeroConversation();
    void WaitForTutorialConversation();
    void IdleDuringTutorial();
    void ClickWaitingHero();
    void ClickTutorialHost();
    bool HasSomethingToSay() const;
    bool ComesOnlyToTalk() const;
    void GoAndWaitToTalk();
    bool WishIsMetByHand() const;
    void TalkAtCounter();

    // customer_renderer_events.cpp
    /// A walk to a piece of furniture or, without one, within the event floor.
    struct Stroll {
        Handle<Furniture> furniture;
        Vec2i cell;
    };
    void StandOnEventFloor();
    std::optional<Vec2i> TryFindCellOnEventFloor() const;
    void IdleAtEvent(bool initial);
    /// Answers whom the figure now faces, if anybody.
    CustomerRenderer* TurnToCompany();
    std::optional<Stroll> CheckCanWalkSomewhere();
    Stroll ChoosePieceToVisit() const;
    Routine EventParticipantWalkSomewhere(Stroll stroll);
    /// Answers whether the figure is to go back to the event floor.
    RoutineOf<bool> VisitPieceDuringEvent(Stroll stroll);

    CustomerCellMover cellMover{*this};
    /// No task runs once its routine has ended, however it ended, so no figure can freeze.
    RoutineHandle task;
    Handle<SortingGroup> sortingGroup;
    Handle<SceneObject> spriteContainer;
    Handle<SceneObject> pickupItemTarget;
    Handle<SpeechBubble> waitingForSaleElement;
    Handle<BuyDisplay> buyDisplay;
    Handle<TrashSpawner> trashSpawner;
    Color32 ID;
    bool isHovered = false;
    bool waitingForClick = false;
    std::vector<std::string> logs;
    Stopwatch watch;
};

} // namespace gleanwick
