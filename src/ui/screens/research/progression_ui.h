#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class Animator;
class Locale;
class NavigationGroup;
class Plate;
class ProgressionDataCard;
class ProgressionDataLevel;
class ProgressionItemPopup;
class VerticalScrollController;
class Widget;

/// The research board: community points buy stamps, and every fifth stamp brings a level of the bonus card.
class ProgressionUI : public Component {
public:
    static constexpr int bonusProgressionCount = 5;

    /// The number of stamps on all cards that are bought, hidden ones included.
    static int GetProgressNumber();

    void Open();
    /// Refused while it is busy.
    void Close();
    /// A stamp or the bonus track is playing, or the popup is shown.
    bool IsBusy() const;

    // For the stamps.
    void BeginStamp(ProgressionDataCard& card);
    void Refresh();
    /// In place of the board's introduction: how many hearts the stamp of `price` asks beyond those there are. The
    /// hearts counter that shakes at the refusal is easily missed. Until the next stamp or opening.
    void RefuseForTooFewHearts(int price);
    /// Shows what the level brought, and marks that as new.
    void OnUnlock(const ProgressionDataLevel& level);

    Handle<Plate> bonusFill;

private:
    void OnAttach() override;
    Widget BonusTrack();

    void SayWhy(bool tooFew);
    void RebuildCards();
    void UpdateNavigation();
    void CloseProgressionPopupAndGetBonus();
    Routine FillTrack(float target, ProgressionDataLevel* bonus);

    std::vector<Handle<ProgressionDataCard>> cards;
    Handle<ProgressionDataCard> lastStamped;
    Handle<SceneObject> screen;
    Handle<SceneObject> progressionDataCardHolder;
    Handle<ProgressionItemPopup> progressionItemPopup;
    Handle<Locale> intro;
    Handle<Locale> tooFewHearts;
    Handle<Animator> bonusStamp;
    Handle<NavigationGroup> navigationGroup;
    Handle<VerticalScrollController> verticalScrollController;
    RoutineHandle filling;
    bool stampAnimationPlaying = false;
};

} // namespace gleanwick
