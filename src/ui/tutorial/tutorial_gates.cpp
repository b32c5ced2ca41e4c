/*
 * Several of these components act from OnEnable, so they take effect when their object is shown.
 * TutorialEnableSceneObject listens for new steps and switches its object on or off, which can set
 * off the components beside it. The two with panels for devices also listen for a change of input
 * type, and the two for hanging items look at the dragged item every frame.
 */
#include "ui/tutorial/tutorial_gates.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/stories/customer_story.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/devices/devices.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "floor/trash/trash_data.h"
#include "floor/trash/trash_manager.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "ui/screens/inventory/furniture_inventory_ui.h"
#include "ui/screens/inventory/inventory_check_open_or_close.h"
#include "ui/screens/inventory/item_inventory_ui.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr float SecondsBeforeArrow = 3;
constexpr const char* AZERTY_Sprite = "glyphs/keys_zqsd";

void Show(const Handle<SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

bool CarriesHangingItem() {
    const ItemRenderer* carried = ItemRenderer::GetDraggedItem();
    return carried && carried->item->IsHanging();
}

void LockInventories(bool locked) {
    Game().uiManager->itemInventoryUI->LockInTutorial = locked;
    Game().uiManager->furnitureInventoryUI->LockInTutorial = locked;
}

} // namespace

void TutorialEnableSceneObject::Describe(Members& members) {
    DescribeSteps(members, "activeSteps", activeSteps);
    members("activateSceneObjectWhenDone", activateSceneObjectWhenDone);
    members("alsoActivateWhenStepFinished", alsoActivateWhenStepFinished);
    members("activateAfterStepDone", activateAfterStepDone);
    members("ignoreWhenLoadingFromSavegame", ignoreWhenLoadingFromSavegame);
}

void TutorialEnableSceneObject::AfterGameStart(BrinSaveGame& /*save*/) {
    TutorialManager& tutorial = *Game().tutorialManager;
    tutorial.onNextTutorialStep.Add(this, &TutorialEnableSceneObject::Apply);
    BrinInput::AddInputTypeChangeListener(this, &TutorialEnableSceneObject::ApplyInputType);
    // Skipped only while the tutorial still runs and the flag is set. The object then keeps the
    // state it has until the next step is announced.
    if (IsPastTheTutorial() || !ignoreWhenLoadingFromSavegame) Apply(tutorial.currentStep);
}

bool TutorialEnableSceneObject::IsPastTheTutorial() const {
    const TutorialManager& tutorial = *Game().tutorialManager;
    // The end of the tutorial counts for each object, a finished step only for one that asks for
    // it.
    return !tutorial.tutorialActive || (alsoActivateWhenStepFinished && tutorial.CheckStepDone(activateAfterStepDone));
}

void TutorialEnableSceneObject::Apply(const TutorialStep* step) {
    // Once past the tutorial, the list of steps no longer matters: with
    // activateSceneObjectWhenDone false, the object hides even on a step that it lists.
    Object().SetActive(IsPastTheTutorial() ? activateSceneObjectWhenDone : Contains(activeSteps, step));
    ApplyInputType();
}

void TutorialEnableSceneObject::ApplyInputType() {
    // With neither of these panels there is nothing to choose between, and a lone mousePanel is
    // left as it is.
    if (!gamepadPanel && !touchPanel) return;
    Show(mousePanel, !BrinInput::IsGamePad() && !BrinInput::IsTouchscreen());
    Show(gamepadPanel, BrinInput::IsGamePad());
    Show(touchPanel, BrinInput::IsTouchscreen());
}

void EnableMouseGamepadObjects::AfterGameStart(BrinSaveGame& /*save*/) {
    BrinInput::AddInputTypeChangeListener(this, &EnableMouseGamepadObjects::ApplyInputType);
    ApplyInputType();
}

void EnableMouseGamepadObjects::ApplyInputType() {
    // Without a gamepad object the mouse one keeps its state, whatever the device.
    if (!gamepadObject) return;
    Show(mouseObject, BrinInput::IsMouseKeyboard());
    Show(gamepadObject, BrinInput::IsGamePad());
}

void TutorialLockInventoryUntilHanger::OnEnable() {
    // Without a tutorial the object hides itself before it locks anything.
    if (!Game().tutorialManager->tutorialActive) return Object().SetActive(false);
    Game().uiManager->inventoryUI->Get<InventoryCheckOpenOrClose>()->CloseInventory();
    LockInventories(true);
}

void TutorialLockInventoryUntilHanger::OnDisable() {
    // LockInventories goes through the UI manager, so it is not called while the object is being
    // destroyed, and the locks then stay as they are.
    if (!Object().IsBeingDestroyed()) LockInventories(false);
}

void TutorialLockInventoryUntilHanger::Update() {
    if (!CarriesHangingItem()) return;
    // Hidden first: that lifts the lock, under which the storage would not open.
    Object().SetActive(false);
    Game().uiManager->itemInventoryUI->Open();
}

void TutorialShowArrowWhenHanging::Awake() {
    sprite = Object().GetInChildren<Image>();
}

void TutorialShowArrowWhenHanging::Update() {
    if (!GameManager::GameIsRunning || !sprite) return;
    // The timer adds up unbroken time in ItemPlacement, and leaving that state sets it back to 0.
    // What is carried is tested apart from it, on the next line.
    timer = Game().stateManager->CurrentGameState() == GameState::ItemPlacement ? timer + Time::DeltaTime() : 0;
    sprite->SetEnabled(timer >= SecondsBeforeArrow && CarriesHangingItem());
}

void TutorialLockOrUnlockGameEventOnEnable::Describe(Members& members) {
    members("gameEvent", gameEvent, Required);
    members("gameEventIsUnlocked", gameEventIsUnlocked);
}

void TutorialLockOrUnlockGameEventOnEnable::OnEnable() {
    // Nothing undoes this in OnDisable, so the event keeps the setting after the object is hidden
    // again.
    gameEvent->instance->unlocked = gameEventIsUnlocked;
}

void TutorialSpawnItemBoxOnEnable::Describe(Members& members) {
    members("box", box, Required);
    members("story", box.connectedStory);
    members("message", box.locaID);
    // The box takes the name of its object, so the data gives none.
    box.name = Object().name;
}

void TutorialSpawnTrash::Describe(Members& members) {
    members("trashData", trashData, Required);
}

void TutorialSpawnTrash::OnEnable() {
    // This runs each time the object is switched on, so showing it twice asks for two pieces of
    // trash.
    Game().trashManager->SpawnPredefinedTrash(Object().Position(), trashData, Object().LocalRotation());
}

void FocusHere::OnEnable() {
    Game().cameraMovement->Focus(Object());
}

void TutorialSwitchWASDInFrench::OnEnable() {
    // The layout is read only when the object is enabled, so a keyboard changed later is noticed
    // at the next showing. The picture is not changed back.
    if (Strings::Contains(Devices::Instance().keyboardLayout, "AZERTY")) {
        Object().Get<Image>()->SetSprite(Sprite(AZERTY_Sprite));
    }
}

} // namespace gleanwick
