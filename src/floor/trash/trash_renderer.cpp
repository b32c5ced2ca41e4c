/*
 * Shows one piece of trash, makes it clickable and plays its pick-up. OnAttach makes the
 * renderers, Setup gives them a kind and registers the piece with the selection and the trash
 * manager, and SetByTwitchUser may then add a name label. TryCollect is the one way into Pickup,
 * which pays, animates, unregisters and destroys the piece. The isBeingCollected flag is set at
 * once, so others can skip the piece while the animation runs.
 */
#include "floor/trash/trash_renderer.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "floor/trash/trash_data.h"
#include "floor/trash/trash_manager.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/selection/selection_manager.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

namespace {

// Enlarges the area that reacts to the pointer to one and a half times the collision sprite's
// size.
constexpr Vec2 ClickAreaScale{1.5f, 1.5f};
constexpr Vec2 LabelPosition{0, 0.8f};
// Shared by the wait in Pickup and the puff's animation, so the object lasts until the puff has
// faded.
constexpr float PickupSeconds = 0.5f;

} // namespace

void TrashRenderer::OnAttach() {
    spriteRenderer = Object().AddChild("Picture").Add<SpriteRenderer>(Sprite(), 0, SortingLayer::Floor);
    collisionRenderer = Object().AddChild("ClickArea").Add<SpriteRenderer>(Sprite(), 0, SortingLayer::Floor);
    collisionRenderer->Object().SetLocalScale(ClickAreaScale);
    // Unseen, but it still carries the pick ID that Setup gives it.
    collisionRenderer->SetAlpha(0);
}

void TrashRenderer::Setup(Vec2i onCell, TrashData* kind) {
    // Must be set before AddTrash, which uses it as the key.
    cell = onCell;
    data = kind ? kind : TrashData::GetRandom();
    spriteRenderer->SetSprite(data->trashSprite);
    collisionRenderer->SetSprite(data->collisionSprite);

    colorID = Game().selectionManager->GetNextID();
    // Both renderers share one ID, so picture and click area lead to the same piece.
    spriteRenderer->SetPick(colorID);
    collisionRenderer->SetPick(colorID);
    Game().selectionManager->Set(colorID, this);
    Game().trashManager->AddTrash(*this);
    Object().name = fmt::format("Trash@{}:{}/{}", cell.x, cell.y, data->name);
}

void TrashRenderer::OnDestroy() {
    // When the game shuts down, the selection manager may be gone before the piece is.
    if (GameManager::GameIsRunning && Game().selectionManager) Game().selectionManager->Unset(colorID, this);
}

void TrashRenderer::SetByTwitchUser(const TwitchUser& user) {
    twitchUser = user;
    // Appends to the name that Setup wrote, so Setup has to run first.
    Object().name += "[Twitch@" + user.displayname + "]";
    twitchUI = Pill(Label().Showing(user.ColouredName()).FontSize(Theme::SmallTextSize).MaxLines(1))
                   .MaxWidth(320)
                   .IgnoresPointer()
                   .InWorld()
                   .Pivot({0.5f, 0})
                   .Hidden()
                   .Build(Object());
    twitchUI->SetLocalPosition(LabelPosition);
}

void TrashRenderer::SetSortingOrder(int order) {
    spriteRenderer->SetSortingOrder(order);
    collisionRenderer->SetSortingOrder(order);
}

SerializedTrash TrashRenderer::Serialize() const {
    return {cell, Object().Position(), data, twitchUser};
}

bool TrashRenderer::TryCollect(bool byTrashCan) {
    if (tutorialBlocked || isBeingCollected || Game().shopManager->ShopIsClosed() ||
        Game().stateManager->CurrentGameState() != GameState::Game) {
        return false;
    }
    // Set before the routine starts, so that a second click or a can cannot collect, and pay for,
    // the same piece twice.
    isBeingCollected = true;
    StartRoutine(Pickup(byTrashCan));
    return true;
}

Routine TrashRenderer::Pickup(bool byTrashCan) {
    // A can pays for its whole haul in one sum, so paying here too would count the piece twice.
    if (!byTrashCan) Game().shopManager->AddCommunityPoints(1, {.fromTrash = true, .combo = true});
    AudioExtensions::PlayAt(data->soundEffect, Object(), pickupSfx);
    Poof();
    co_await WaitForSeconds(PickupSeconds);
    // Unregistered before it is destroyed, so the map keeps no entry for a dead piece. Until here
    // it still counts in GetTrashAmount.
    Game().trashManager->RemoveTrash(*this);
    Game().extraGlyphs->ShowPickupGlyph(false);
    PlatformIntegration::Instance().IncreaseStatistic("Trash", 1);
    Object().Destroy();
}

// The picture swells to 1.3 within 0.08 seconds and is gone at 0.2, while the puff grows, rises
// and fades until PickupSeconds. The puff is a child of its own, so the shrinking picture does not
// scale it.
void TrashRenderer::Poof() {
    SceneObject& picture = spriteRenderer->Object();
    SceneObject& puff = Object().AddChild("Puff");
    const Handle<SpriteRenderer> cloud = puff.Add<SpriteRenderer>(Sprite("markers/poof"), 0, SortingLayer::UI);
    auto& animator = Object().Add<Animator>();
    animator.AddTrigger(
        "poof", Clip()
                    .Scale(picture, {{0, {1, 1}}, {0.08f, {1.3f, 1.3f}}, {0.2f, {0, 0}, Tween::In}})
                    .Scale(puff, {{0, {0.3f, 0.3f}}, {PickupSeconds, {1.3f, 1.3f}, Tween::Out}})
                    .Position(puff, {{0, {0, 0.1f}}, {PickupSeconds, {0, 0.5f}, Tween::Out}})
                    .Float([cloud](float alpha) { cloud->SetAlpha(alpha); }, {{0, 0}, {0.1f, 1}, {PickupSeconds, 0}}));
    animator.SetTrigger("poof");
}

void TrashRenderer::MouseEnter() {
    if (tutorialBlocked) return;
    spriteRenderer->SetOutline(Color::White());
    AudioExtensions::PlayAt(Game().audioManager->hoverIngameElementSFX, Object());
    if (twitchUI) twitchUI->SetActive(true);
    Game().extraGlyphs->ShowPickupGlyph(true);
}

void TrashRenderer::MouseExit() {
    spriteRenderer->ClearOutline();
    // Pieces that no user dropped have no label.
    if (twitchUI) twitchUI->SetActive(false);
    Game().extraGlyphs->ShowPickupGlyph(false);
}

} // namespace gleanwick
