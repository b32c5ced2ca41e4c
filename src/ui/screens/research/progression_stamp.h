#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Animator;
class ProgressionDataCard;
class ProgressionDataLevel;
class ProgressionUI;
class Selectable;
class Text;

/// Makes the object come down like a rubber stamp on the trigger "Stamp".
Animator& AddStampAnimator(SceneObject& mark);

/// One level of a research card: an empty ring, its price while it is the next, and a stamp once it is paid.
class ProgressionStamp : public Component {
public:
    ProgressionStamp(ProgressionDataLevel& level, ProgressionDataCard& card, ProgressionUI& board);

    void Setup(bool isNext);
    void UpdatePriceColor();
    void Stamp();

    Handle<Selectable> button;

private:
    void OnAttach() override;
    Routine StampRoutine();
    void Show(bool isStamped, bool isNext);

    ProgressionDataLevel* progressionDataLevel;
    Handle<ProgressionDataCard> card;
    Handle<ProgressionUI> progressionUI;
    Handle<SceneObject> stampedMarker;
    Handle<SceneObject> moneyMarker;
    Handle<Text> moneyText;
    Handle<Animator> animator;
};

} // namespace gleanwick
