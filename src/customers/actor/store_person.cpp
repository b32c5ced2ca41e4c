/*
 * Places the player's figure in the shop and makes it answer the mouse. SceneAwake puts it on its
 * cell from the scene data; AfterGameStart then dresses it from the save and registers it for
 * selection. Clicks and hovering count only while the figure is approachable.
 */
#include "customers/actor/store_person.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_animation.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/io/members.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_settings.h"
#include "input/selection/selection_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

const SoundEvent openCreatorSfx = "menu/creator_open";

// Both must hold: the shop is not closed and the game is in its normal state. Otherwise a click or
// hover does nothing.
bool IsApproachable() {
    return !Game().shopManager->ShopIsClosed() && Game().stateManager->CurrentGameState() == GameState::Game;
}

} // namespace

void StorePerson::Describe(Members& members) {
    members("cell", cell, Required);
    members("sortingOrder", sortingOrder);
}

void StorePerson::OnAttach() {
    customerAnimation = Object().AddChild("Person").Add<CustomerAnimation>();
}

void StorePerson::SceneAwake() {
    Object().SetPosition(GridSettings::Furniture().Cell2World(cell));
    Object().Add<SortingGroup>(sortingOrder);
    customerAnimation->LookRight(true);
    customerAnimation->RestWithTheShop();
}

void StorePerson::AfterGameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->storePerson = this;
    LoadLooks();
    SelectionManager& selection = *Game().selectionManager;
    // The ID is taken first because the figure's collision and the selection entry must carry the
    // same one; with different IDs the mouse would not find its way back to this object.
    storePersonID = selection.GetNextID();
    customerAnimation->ApplyCollisionID(storePersonID);
    selection.Set(storePersonID, this);
}

void StorePerson::LoadLooks() {
    // A reference into the save's metadata, so a look created below for a save without one is kept
    // there and not only shown.
    std::shared_ptr<NpcVisualDefinition>& look = Game().saveManager->Savegame()->metaData.look;
    if (!look) look = std::make_shared<NpcVisualDefinition>(NpcVisualDefinition::Create());
    customerAnimation->SetLook(*look);
    customerAnimation->PlayWalking(false);
}

void StorePerson::Click(Vec2 /*clickPos*/) {
    if (!IsApproachable()) return;
    AudioExtensions::PlayOnce(openCreatorSfx);
    Game().uiManager->OpenCharacterCreator();
}

void StorePerson::MouseEnter() {
    if (!IsApproachable()) return;
    customerAnimation->SetOutline(true);
    AudioExtensions::PlayAt(Game().audioManager->hoverIngameElementSFX, Object());
}

// Not guarded like MouseEnter: an outline from earlier has to go even if the shop has closed in
// the meantime.
void StorePerson::MouseExit() {
    customerAnimation->SetOutline(false);
}

} // namespace gleanwick
