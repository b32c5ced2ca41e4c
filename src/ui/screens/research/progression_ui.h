#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class Animator;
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
    /// Shows what the level brought, and marks that as new.
    void OnUnlock(const ProgressionDataLevel& level);

    Handle<Plate> bonusFill;

private:
    void OnAttach() override;
    Widget BonusTrack();

    void RebuildCards();
    void UpdateNavigation();
    void CloseProgressionPopupAndGetBonus();
    Routine FillTrack(float target, ProgressionDataLevel* bonus);

    std::vector<Handle<ProgressionDataCard>> cards;
    Handle<ProgressionDataCard> lastStamped;
    Handle<SceneObject> screen;
    Handle<SceneObject> progressionDataCardHolder;
    Handle<ProgressionItemPopup> progressionItemPopup;
    Handle<Animator> bonusStamp;
    Handle<NavigationGroup> navigationGroup;
    Handle<VerticalScrollController> verticalScrollController;
    RoutineHandle filling;
    bool stampAnimationPlaying = false;
};

} // namespace gleanwick
