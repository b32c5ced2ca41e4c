#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "ui/hud/points_breakdown.h"

#include <optional>

namespace gleanwick {

class Animator;
class NavigationGroup;

/// Shows how the day's community points come about when the shop opens, and pays them as it goes. It also notes
/// the points that arrive in other ways. The shop keeps running behind it.
class CommunityPointsUI : public BrinBehaviour {
public:
    /// The trash score is no part of the sum.
    void Open(float organized, float decoScore, float trashScore);
    void ClickClosePopup();

    /// From the opening until the next day begins, for the pinboard.
    const std::optional<PointsBreakdown>& Today() const { return today; }

    void GameStart(BrinSaveGame& save) override;
    /// Points of the opening that a save was made before paying are paid once the loaded shop shows.
    void AfterGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    /// The opening's points that are due but not yet paid: what a save made now keeps.
    int Owed() const;

    float showPopupTime = 3;

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    Routine OpenAfterEventOpening(float organized, float decoScore);
    Routine PayAfterLoading();
    void ShowPopup(float organized, float decoScore);
    Routine CloseAfterAWhile();
    Routine ClosePopup();
    void Pay(bool silent);
    void HidePopup();

    void OnCommunityPointsChanged(int amount, bool fromTrash);
    void ShowNote(SceneObject& note, float amount);
    Routine HideNotesSoon();
    void HideNotes();

    Handle<SceneObject> shopPointsPopup;
    Handle<SceneObject> breakdownHolder;
    Handle<SceneObject> shopPointsPopupDisableButton;
    Handle<Animator> shopPointsPopupAnimator;
    Handle<NavigationGroup> shopPointsPopupNavigationGroup;
    Handle<SceneObject> pointsAdded;
    Handle<SceneObject> trashPointsAdded;
    Handle<SceneObject> conversationPointsAdded;

    std::optional<PointsBreakdown> today;
    float totalScore = 0;
    bool waitingForPopup = false;
    bool isUnpaid = false;
    /// What the popup will pay once an event's opening is over, or none while it is not waiting for one.
    std::optional<float> awaitedTotal;
    /// What a loaded save still owed from its day's opening.
    int unpaidFromSave = 0;
    RoutineHandle popupRoutine;
    RoutineHandle noteTimer;
};

} // namespace gleanwick
