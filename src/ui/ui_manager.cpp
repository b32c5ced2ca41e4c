/*
 * Gives the game one place from which to show, hide and open its screens, mostly by passing the
 * call on to the object in charge. SceneAwake makes it reachable through `Game()` and subscribes
 * it to changes of state, and QuitGame ends the subscription. In between, each change decides
 * whether the hover card is shown. The pinboard and the pause screen are guarded here by the state
 * of the game, so their callers need not test it.
 */
#include "ui/ui_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "ui/hud/community_points_ui.h"
#include "ui/hud/hover_info/hover_info_ui.h"
#include "ui/hud/ingame_ui.h"
#include "ui/hud/time_ui.h"
#include "ui/screens/creator/character_creator_ui.h"
#include "ui/screens/dialogue/dialog_ui.h"
#include "ui/screens/fullscreen_fade.h"
#include "ui/screens/pause_ui.h"
#include "ui/screens/pinboard/pinboard_ui.h"
#include "ui/screens/sleep_ui.h"

namespace gleanwick {

void UIManager::SceneAwake() {
    Game().uiManager = this;
    Game().stateManager->gameState.onStateChanged.Add(this, &UIManager::OnGameStateChanged);
}

void UIManager::QuitGame() {
    BrinBehaviour::QuitGame();
    // Undoes the Add in SceneAwake, with `this` as the key in both.
    Game().stateManager->gameState.onStateChanged.Remove(this);
}

void UIManager::OnGameStateChanged() {
    const GameState state = Game().stateManager->CurrentGameState();
    // In these two states the item itself is hidden, not just the card around it.
    if (state == GameState::PhotoMode || state == GameState::Sleep) hoverInfoUI->ForceHideItem();
    // The card tells of what lies on the floor and what a click there does: behind a screen it waits, and a player
    // who comes back to the same item finds it again.
    hoverInfoUI->Object().SetActive(!ShopManager::IsPaused() || IsShopClosed());
}

bool UIManager::IsShopClosed() {
    return Game().shopManager->ShopIsClosed();
}

void UIManager::ShowPinboardUI(bool show) {
    // False does nothing, so this cannot be used to close the pinboard.
    if (show && !IsShopClosed() && Game().stateManager->CurrentGameState() != GameState::Progression)
        pinboardUI->Open();
}

void UIManager::ShowIngameUI(bool show) {
    ingameUI->Object().SetActive(show);
}

void UIManager::ShowInventoryUI(bool show) {
    inventoryUI->SetActive(show);
}

void UIManager::ShowExtraGlyphsUI(bool show) {
    Game().extraGlyphs->Show(show);
}

void UIManager::ShowDraggedObjectDuringUI(bool show) {
    // An item is switched through its renderers, a piece of furniture through its whole object. An
    // empty handle means that nothing of the kind is being carried, and it is skipped.
    if (const Handle<ItemRenderer> item = Game().itemPlaceManager->activePreviewElement) item->TriggerRenderers(show);
    if (const Handle<Furniture> piece = *Furniture::draggedFurniture) piece->Object().SetActive(show);
}

void UIManager::FadeInAndOut(const std::string& term, std::function<void()> onDone, std::function<void()> onBlack) {
    // Both callbacks are moved on and must not be used here afterwards.
    Game().fullscreenFade->FadeInAndOut(term, std::move(onDone), std::move(onBlack));
}

void UIManager::FadeToBlack() {
    // Stays until FadeBack. IsFading does not tell of it, since it reads only the flag of the
    // fullscreen fade.
    blackout->SetActive(true);
}

void UIManager::FadeBack() {
    blackout->SetActive(false);
}

bool UIManager::IsFading() const {
    return Game().fullscreenFade->isFading;
}

bool UIManager::CanOpenPause() const {
    using enum GameState;
    // Any one of these states is enough to refuse. `Game` is qualified because `using enum` brings
    // in the enumerator GameState::Game, which hides the function of that name.
    return !gleanwick::Game().stateManager->gameState.ContainsState(Pause, CharacterCreator, ItemPlacement,
                                                                    FurniturePlacement);
}

void UIManager::OpenPause() {
    // Does nothing when pausing is not allowed, without telling the caller.
    if (CanOpenPause()) pause->Open();
}

void UIManager::OpenCharacterCreator() {
    characterCreator->Open();
}

void UIManager::OpenCharacterCreatorFromSettings() {
    pause->OpenCharacterCreatorFromSettings();
}

void UIManager::ShowCommunityPoints(float organized, float decoScore, float trashScore) {
    // All three are floats, so the compiler would not notice if two of them were swapped.
    communityPointsUI->Open(organized, decoScore, trashScore);
}

void UIManager::PlayConversation(StoryConversation& conversation) {
    dialogUI->PlayConversation(conversation);
}

void UIManager::ShowEndOfDay() {
    sleepUI->Open();
}

void UIManager::CustomersLeft() {
    timeUI->CustomersLeft();
}

} // namespace gleanwick
