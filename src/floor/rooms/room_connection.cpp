/*
 * Shows the buy button on a border and passes pointer events to the room that is for sale.
 * OnAttach builds the button, its animations and the hidden price tag. Setup then names the owning
 * room and registers the button for picking, which OnDestroy undoes. The pointer handlers go
 * through `parent`, so Setup has to come before them; `room` is the neighbour and is not called
 * here.
 */
#include "floor/rooms/room_connection.h"

#include "core/lifecycle/game_manager.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "floor/rooms/room.h"
#include "input/selection/selection_manager.h"
#include "localisation/terms/brin_loca.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

namespace {

constexpr Vec2 HighlightedScale{1.15f, 1.15f};
constexpr Vec2 PricePosition{0, 1.2f};
constexpr Color UnaffordableColor{1, 0, 0, 1};

} // namespace

RoomConnection::RoomConnection(Room& neighbor) : room(neighbor) {}

void RoomConnection::OnAttach() {
    SceneObject& button = Object().AddChild("Button");
    unlockButtonRenderer = button.Add<SpriteRenderer>(Sprite("markers/buy_room"), 0, SortingLayer::Default);
    unlockButtonRenderer->SetLayer(Layers::Markers);

    animator = Object().Add<Animator>();
    animator->AddTrigger("Highlighted",
                         Clip().Scale(button, {{0, {1, 1}}, {0.18f, HighlightedScale, Tween::Overshoot}}));
    // Starts at the scale where the Highlighted clip ends, so the button does not jump.
    animator->AddTrigger("Normal", Clip().Scale(button, {{0, HighlightedScale}, {0.12f, {1, 1}}}));

    // `priceText` is filled in here, so SetPrice needs OnAttach to have run. The tag ignores the
    // pointer so that it does not take the hover from the button.
    pricePopup = Pill(PriceTag().As(priceText)).IgnoresPointer().InWorld().Pivot({0.5f, 0}).Hidden().Build(Object());
    pricePopup->SetLocalPosition(PricePosition);
}

void RoomConnection::Setup(Room& owner) {
    parent = owner;
    colorID = Game().selectionManager->GetNextID();
    unlockButtonRenderer->SetPick(colorID);
    // The renderer and the selection manager get the same colour, which leads from a picked colour
    // back to this button.
    Game().selectionManager->Set(colorID, this);
}

void RoomConnection::OnDestroy() {
    // The manager is asked for only while a game runs, and it may already be gone when the scene
    // is taken down.
    if (GameManager::GameIsRunning && Game().selectionManager) Game().selectionManager->Unset(colorID, this);
}

void RoomConnection::SetActive(bool active) {
    unlockButtonRenderer->SetVisible(active);
    pricePopup->SetActive(false);
}

bool RoomConnection::IsShown() const {
    return unlockButtonRenderer->IsVisible();
}

void RoomConnection::SetPrice(int costs, bool canAfford, Color priceColor) {
    priceText->SetText(BrinLoca::ThousandSeparatorCultureInfo().FormatN0(costs));
    priceText->SetColor(canAfford ? priceColor : UnaffordableColor);
}

void RoomConnection::Click(Vec2 /*clickPos*/) {
    parent->Click(*this);
}

void RoomConnection::MouseEnter() {
    // The room sets the price text through SetPrice, so it goes first and the tag appears with the
    // current price.
    parent->MouseEnter();
    animator->SetTrigger("Highlighted");
    pricePopup->SetActive(true);
    AudioExtensions::PlayAt(Game().audioManager->hoverIngameElementSFX, Object());
}

void RoomConnection::MouseExit() {
    animator->SetTrigger("Normal");
    pricePopup->SetActive(false);
    parent->MouseExit();
}

} // namespace gleanwick
