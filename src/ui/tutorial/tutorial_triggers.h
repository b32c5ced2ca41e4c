#pragma once

// What moves the tutorial on. A trigger watches only while its object is shown, which is during its step.

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"
#include "input/selection/selection_manager.h"
#include "ui/tutorial/tutorial_flags.h"
#include "ui/tutorial/tutorial_step.h"

#include <string>
#include <vector>

namespace gleanwick {

class FurnitureID;
class Members;
class StoryConversation;

/// Moves on to `nextStep` as soon as its condition is met.
class TutorialTrigger : public BrinBehaviour {
public:
    void Describe(Members& members);

    TutorialStep* nextStep = nullptr;

protected:
    /// Asked once a frame while the game runs.
    virtual bool IsMet() = 0;
    virtual void Advance();

private:
    void Update() override;
};

/// A trigger that switches itself off when it has fired.
class TutorialOneShotTrigger : public TutorialTrigger {
    void Advance() override;
};

/// Waits for one of the `TutorialFlags`. Only what happens after the step began counts.
template <RunLocal<bool>& Flag>
class TutorialFlagTrigger : public TutorialTrigger {
protected:
    void OnEnable() override { Flag = false; }
    bool IsMet() override { return Flag; }
};

// The camera

using CheckZoomedIn = TutorialFlagTrigger<TutorialFlags::zoomedIn>;
using CheckZoomedOut = TutorialFlagTrigger<TutorialFlags::zoomedOut>;

/// The camera has travelled and come to rest.
class TutorialCheckMovement : public TutorialTrigger {
public:
    void Describe(Members& members);

    float differenceToTrigger = 1;

private:
    void OnEnable() override;
    bool IsMet() override;
    void Advance() override;

    Vec2 lastPosition;
    float travelled = 0;
    int framesAtRest = 0;
};

// The floor

class TutorialCheckFloorIsClean : public TutorialTrigger {
    bool IsMet() override;
    void Advance() override;
};

class TutorialCheckSelectionMode : public TutorialTrigger {
public:
    void Describe(Members& members);

    IDMode targetMode = IDMode::Items;

private:
    bool IsMet() override;
};

/// So many pieces of any of these types.
struct FurnitureList {
    void Describe(Members& members);

    int amountNeeded = 1;
    std::vector<FurnitureID*> options;
};

/// Counts furniture, while none is being carried.
class TutorialFurnitureTrigger : public TutorialTrigger {
public:
    void Describe(Members& members);

    std::vector<FurnitureList> neededElements;

protected:
    bool IsMet() override;
    virtual int Count(const FurnitureID& type) const = 0;
};

/// The furniture is in the inventory.
class TutorialCheckBuyItems : public TutorialFurnitureTrigger {
    int Count(const FurnitureID& type) const override;
};

/// The furniture stands in the shop.
class TutorialPlaceFurniture : public TutorialFurnitureTrigger {
    bool IsMet() override;
    int Count(const FurnitureID& type) const override;
};

class TutorialWaitForUnlockedRooms : public TutorialOneShotTrigger {
public:
    void Describe(Members& members);

    int roomsNeeded = 2;

private:
    bool IsMet() override;
};

// Boxes and items

using TutorialCheckBoxBought = TutorialFlagTrigger<TutorialFlags::boxWasBought>;
using TutorialItemPlaced = TutorialFlagTrigger<TutorialFlags::itemWasPlaced>;

/// Keeps the boxes shut while it waits.
class TutorialCheckBoxMoved : public TutorialFlagTrigger<TutorialFlags::boxWasMoved> {
    void OnEnable() override;
    void OnDisable() override;
    void Advance() override;
};

/// Waits until the last item has been put down, too.
class TutorialBoxWasEmptied : public TutorialFlagTrigger<TutorialFlags::boxWasEmptied> {
    void OnEnable() override;
    bool IsMet() override;
};

// The days

class TutorialNextStepWhenShopOpened : public TutorialOneShotTrigger {
    bool IsMet() override;
};

class TutorialHasEventToday : public TutorialOneShotTrigger {
    bool IsMet() override;
};

class TutorialHasEventTomorrow : public TutorialOneShotTrigger {
    bool IsMet() override;
};

/// Waits for the morning of a later day. There can be only one: it keeps its first day in the save's extras, and that
/// is the day on which the game was started or loaded.
class TutorialStepWaitUntilTomorrow : public TutorialTrigger {
public:
    void Describe(Members& members);
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

    int daysToWait = 1;
    int dayToday = -1;

private:
    void OnEnable() override;
    bool IsMet() override;
    void Advance() override;
    void RecallFirstDay();
};

// Triggers that check nothing each frame

class NextStepOnEnable : public Component {
public:
    void Describe(Members& members);

    TutorialStep* stepToTrigger = nullptr;

private:
    void OnEnable() override;
};

/// For an object on a screen. Either step may be left out.
class TutorialNextStepWhenOpened : public Component {
public:
    void Describe(Members& members);

    TutorialStep* nextStepWhenOpened = nullptr;
    TutorialStep* nextStepWhenClosed = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Listens from the start of the game, shown or not.
class ConversationNextStepTrigger : public BrinBehaviour {
public:
    void Describe(Members& members);
    void GameStart(BrinSaveGame& save) override;

    StoryConversation* conversation = nullptr;
    TutorialStep* stepToTrigger = nullptr;
};

/// Starts a conversation, unless a loaded game has had it already.
class PlayDialogueOnEnable : public Component {
public:
    void Describe(Members& members);

    StoryConversation* conversation = nullptr;
    /// The story's main character walks in for it.
    bool spawnNpcInWorld = true;
    bool clickRequired = true;
    bool leaveAfterConversation = false;
    bool triggerNextStepWhenFinished = false;
    TutorialStep* stepToTrigger = nullptr;

private:
    void OnEnable() override;
    void Update() override;
};

} // namespace gleanwick
