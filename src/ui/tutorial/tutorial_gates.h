#pragma once

// What shows, locks and delivers things during the tutorial's steps. None of these moves it on.

#include "core/lifecycle/brin_behaviour.h"
#include "customers/stories/story_box.h"
#include "ui/tutorial/tutorial_step.h"

namespace gleanwick {

class GameEvent;
class Image;
class Members;
class TrashData;

/// Shows its object during some steps, and of up to three panels the one for the device in use.
class TutorialEnableSceneObject : public BrinBehaviour {
public:
    void Describe(Members& members);
    void AfterGameStart(BrinSaveGame& save) override;

    TutorialSteps activeSteps;
    /// Whether it shows without a tutorial, and with `alsoActivateWhenStepFinished` once that step is done.
    bool activateSceneObjectWhenDone = false;
    bool alsoActivateWhenStepFinished = false;
    TutorialStep* activateAfterStepDone = nullptr;
    /// For an object that delivers something: a game that is loaded on its step has had it.
    bool ignoreWhenLoadingFromSavegame = false;

    Handle<SceneObject> mousePanel;
    Handle<SceneObject> gamepadPanel;
    Handle<SceneObject> touchPanel;

private:
    bool IsPastTheTutorial() const;
    void Apply(const TutorialStep* step);
    void ApplyInputType();
};

/// Shows one object for the mouse and another for the gamepad, and neither for a finger.
class EnableMouseGamepadObjects : public BrinBehaviour {
public:
    void AfterGameStart(BrinSaveGame& save) override;

    Handle<SceneObject> mouseObject;
    Handle<SceneObject> gamepadObject;

private:
    void ApplyInputType();
};

/// Keeps both inventories shut until the player holds a hanging item, and then opens the storage for it.
class TutorialLockInventoryUntilHanger : public Component {
public:
    void Describe(Members& /*members*/) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

/// Shows the picture on its object once the player has carried a hanging item about for a while.
class TutorialShowArrowWhenHanging : public Component {
public:
    void Describe(Members& /*members*/) {}

private:
    void Awake() override;
    void Update() override;

    Handle<Image> sprite;
    float timer = 0;
};

class TutorialLockOrUnlockGameEventOnEnable : public Component {
public:
    void Describe(Members& members);

    GameEvent* gameEvent = nullptr;
    bool gameEventIsUnlocked = true;

private:
    void OnEnable() override;
};

/// Puts a box among the offers.
class TutorialSpawnItemBoxOnEnable : public Component {
public:
    void Describe(Members& members);

    StoryBox box;

private:
    void OnEnable() override { box.SpawnBox(); }
};

/// Drops a piece of trash where its object stands.
class TutorialSpawnTrash : public Component {
public:
    void Describe(Members& members);

    TrashData* trashData = nullptr;

private:
    void OnEnable() override;
};

/// Brings the camera to its object.
class FocusHere : public Component {
public:
    void Describe(Members& /*members*/) {}

private:
    void OnEnable() override;
};

/// Changes the picture of the movement keys on a keyboard that has other letters on them.
class TutorialSwitchWASDInFrench : public Component {
    void OnEnable() override;
};

} // namespace gleanwick
