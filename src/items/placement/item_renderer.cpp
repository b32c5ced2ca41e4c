/*
 * Shows one item in the shop and carries its state from the player's hand to its sale. Init
 * registers it under two ids, ColorID for picking and gameID for look-ups, and starts it as
 * dragged and floating. ReserveItem holds it for one customer, and Pickup takes it out of the
 * shop's books and lets it fly to the hand before it is destroyed. Looks follow the state:
 * whatever changes a reservation, the lock or a pick-up must call RefreshIcons afterwards.
 */
#include "items/placement/item_renderer.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "core/state/state_manager.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/time.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_place_manager.h"
#include "items/score/shop_score_manager.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

constexpr float doubleRightClickTime = 0.5f;
constexpr float cantBePlacedTransparency = 0.7f;
constexpr int FloatingOrder = 9999;

// A customer's pick-up, in game seconds and world units.
constexpr float beforeFloatWaitTime = 0.5f;
constexpr float floatUpTime = 0.3f;
constexpr float floatWaitTime = 0.3f;
constexpr float pickupTime = 0.3f;
constexpr float floatUpAmount = 0.5f;
constexpr float floatScale = 1.2f;

RunLocal<std::unordered_map<std::uint32_t, Handle<ItemRenderer>>> itemRenderers;
// Plain pointers, which OnDestroy has to take out before the renderer is gone.
RunLocal<BrindlewoodOptimizedList<ItemRenderer*>> activeRenderers;

} // namespace

BrindlewoodOptimizedList<ItemRenderer*>& ItemRenderer::AllActiveRenderers() {
    return activeRenderers;
}

ItemRenderer* ItemRenderer::GetFromID(std::uint32_t id) {
    const auto found = itemRenderers->find(id);
    return found == itemRenderers->end() ? nullptr : found->second.Get();
}

void ItemRenderer::Init(Item& entry, Vec2 worldPoint, std::uint32_t id) {
    SelectionManager& selection = *Game().selectionManager;
    item = &entry;
    ColorID = selection.GetNextID();
    // Zero asks for a fresh id.
    gameID = id != 0 ? id : selection.GetGameID();
    selection.Set(ColorID, this);
    selection.Register(this, gameID);

    Object().name = item->ID + " Renderer";
    Object().SetPosition(worldPoint);
    spriteRenderer = Object().AddChild("Picture").Add<SpriteRenderer>();
    spriteRenderer->SetMaterial(item->GetItemMaterial());
    // The picture and ColorID have to be set before these calls, which use them.
    SetRotated(isRotated);
    SetPickable(true);
    SetFloating(true);

    isDragging = true;
    currentDraggedItemRenderer = this;
    (*itemRenderers)[gameID] = this;
    activeRenderers->Add(this);
    // Counts the item in hand too, since it is already in the map.
    PlatformIntegration::Instance().SetStatistic("ItemsInShop", static_cast<int>(itemRenderers->size()));
}

SerializedItem ItemRenderer::Serialize() const {
    // The flip is stored as the item's own, without that of the piece it stands on.
    return {item, gameID, cell, Object().Position(), IsFlipped(), isRotated, lockedAsDecoration};
}

void ItemRenderer::OnEnable() {
    doubleRightClickEnds = -1;
    // Hiding the piece below a sold item ended its flight.
    if (pickedUp) StartRoutine(PickupAnimation());
}

void ItemRenderer::OnDestroy() {
    if (GameManager::GameIsRunning) {
        // After a Pickup this is the second LeaveShop for the same item, so what it calls must
        // bear repetition.
        LeaveShop();
        Game().selectionManager->Unset(ColorID, this);
    }
    activeRenderers->Remove(this);
    // Another renderer may have taken over the id, and its entry has to stay.
    if (GetFromID(gameID) == this) itemRenderers->erase(gameID);
}

void ItemRenderer::LeaveShop() {
    Game().selectionManager->Unregister(gameID);
    Game().shopScoreManager->ItemWasRemovedFromShop(*this);
    // The sale of one item must not take away the hint for another under the pointer.
    const bool mayBeShown =
        isDragging || BrinInput::IsTouchscreen() || Game().selectionManager->activeClickable == this;
    if (mayBeShown) Game().uiManager->HideItemInfo(*this);
}

// Pointing

bool ItemRenderer::IsClickable() const {
    // In item mode decorations do not react to clicks; in other modes they do.
    return Game().selectionManager->SelectionMode() != IDMode::Items || !item->IsDecoration();
}

void ItemRenderer::MouseEnter() {
    const GameState state = Game().stateManager->gameState.CurrentState();
    if (BrinInput::IsTouchscreen() || Game().shopManager->ShopIsClosed()) return;
    if (state != GameState::Game && state != GameState::ItemPlacement) return;

    SetHighlighted(true);
    AudioExtensions::PlayAt(item->OnSelectSfx, Object(), Game().audioManager->itemHoverDefault);
    Game().uiManager->ShowItemInfo(*this);
    showsBlockedIcon = showsLockIcon = true;
    RefreshIcons();
    Game().extraGlyphs->ShowPickupGlyph(true);
    if (Furniture* piece = DecoratedPiece()) piece->MouseEnter();
}

void ItemRenderer::MouseExit() {
    // Unlike MouseEnter this does not ask for the shop or the state, so a highlight also goes when
    // the shop has closed meanwhile.
    if (BrinInput::IsTouchscreen()) return;
    SetHighlighted(false);
    Game().uiManager->HideItemInfo(*this);
    showsBlockedIcon = showsLockIcon = false;
    RefreshIcons();
    if (Furniture* piece = DecoratedPiece()) piece->MouseExit();
}

Furniture* ItemRenderer::DecoratedPiece() const {
    return item->IsDecoration() && parentGrid ? parentGrid->parent.Get() : nullptr;
}

void ItemRenderer::RightClick(Vec2 /*clickPos*/) {
    // A gamepad needs one press, a mouse two within half a second: after a click at 10.0 one at
    // 10.3 toggles the lock, while one at 10.6 counts as a first click again.
    if (BrinInput::IsGamePad() || Time::SinceStart() < doubleRightClickEnds) {
        doubleRightClickEnds = -1;
        ToggleDecorationLock();
    } else {
        doubleRightClickEnds = Time::SinceStart() + doubleRightClickTime;
    }
}

void ItemRenderer::ToggleDecorationLock() {
    const AudioManager& audio = *Game().audioManager;
    // An item promised to a customer cannot be locked; unlocking is never refused.
    if (reserved && !lockedAsDecoration) {
        AudioExtensions::PlayAt(audio.impossibleSfx, Object());
    } else {
        lockedAsDecoration = !lockedAsDecoration;
        AudioExtensions::PlayAt(lockedAsDecoration ? audio.itemDecoLock : audio.itemDecoUnlock, Object());
        RefreshIcons();
    }
    Game().uiManager->ShowItemInfo(*this);
}

// Being sold

bool ItemRenderer::CanBeBought(bool ignoreReservedState) const {
    return !lockedAsDecoration && (ignoreReservedState || !reserved) && !isDragging && item->canBeBought;
}

bool ItemRenderer::ReserveItem(const Customer& customer) {
    // Leaves the reservation out of CanBeBought and tests its holder instead: customer 7 may
    // reserve the item twice, while 9 is refused until the reservation is cleared.
    if (!CanBeBought(true) || !IsReservedBy(customer)) return false;
    reserved = true;
    reservedByGameID = customer.gameID;
    RefreshIcons();
    return true;
}

void ItemRenderer::ClearReserved(const Customer& customer) {
    // Only the holder can give it up this way; DayEnded clears it whoever holds it.
    if (reservedByGameID == customer.gameID) ClearReservation();
}

void ItemRenderer::ClearReservation() {
    reserved = false;
    reservedByGameID = 0;
    RefreshIcons();
}

bool ItemRenderer::IsReservedBy(const Customer& customer) const {
    return !reserved || reservedByGameID == customer.gameID;
}

Customer* ItemRenderer::GetReservedCustomer() const {
    return reserved ? Game().customerManager->GetCustomerByID(reservedByGameID) : nullptr;
}

void ItemRenderer::DayEnded() {
    ClearReservation();
}

bool ItemRenderer::IsDiscounted() const {
    // An item in hand is judged by the grid it is previewed on, so it already shows the state it
    // would have there; without one it falls back to parentGrid.
    const FurniturePlacementGrid* hovered = isDragging ? FurniturePlacementGrid::GetTemporaryGrid() : nullptr;
    const FurniturePlacementGrid* grid = hovered ? hovered : parentGrid.Get();
    return grid && grid->parent->IsDiscounted();
}

void ItemRenderer::Pickup(SceneObject& hand) {
    if (pickedUp) return;
    // Blocks a second call, hides the reserved marker, and lets OnEnable start the flight later if
    // the item is hidden now.
    pickedUp = true;
    customerHand = hand;
    // A dragged item has given up its slots already, and they may be another's by now.
    if (parentGrid && !isDragging) parentGrid->PickedUp(*this);
    LeaveShop();
    RefreshIcons();
    if (Object().IsActiveInHierarchy()) StartRoutine(PickupAnimation());
}

// Waits 0.5, rises for 0.3, hovers for 0.3 and flies for 0.3, about 1.4 game seconds in all.
// Halfway up, at 0.15, the item is 0.25 higher and scaled to 1.1.
Routine ItemRenderer::PickupAnimation() {
    const auto pose = [this](Vec2 position, float scale) {
        Object().SetPosition(position);
        // The sign of x is the flip, so scaling has to keep it.
        Object().SetLocalScale({IsFlipped() ? -scale : scale, scale});
    };
    co_await WaitForGameSeconds(beforeFloatWaitTime);

    // Read after the wait, in case the item has been moved during it.
    const Vec2 start = Object().Position();
    const Vec2 top = start + Vec2{0, floatUpAmount};
    for (float timer = 0; timer < floatUpTime; co_await NextGameFrame()) {
        timer += Game().shopManager->GameDeltaTime();
        pose(Lerp(start, top, timer / floatUpTime), Lerp(1.0f, floatScale, timer / pickupTime));
    }

    // Out of the piece's draw order, and just in front of the customer.
    Object().SetParent(Game().itemPlaceManager->Object());
    const Sortable* figure = customerHand ? customerHand->GetInParents<SortingGroup>() : nullptr;
    if (figure) SetSortingOrder(figure->SortingOrder() + 1);
    co_await WaitForGameSeconds(floatWaitTime);

    // If the hand disappears, the flight ends early and the item is destroyed all the same.
    for (float timer = 0; timer < pickupTime && customerHand;) {
        timer += Game().shopManager->GameDeltaTime();
        pose(Lerp(top, customerHand->Position(), timer / pickupTime), Lerp(floatScale, 0.0f, timer / pickupTime));
        co_await NextGameFrame();
    }
    Object().Destroy();
}

ScoreChain* ItemRenderer::ChainFor(const ItemTag* tag) const {
    const auto found = std::ranges::find(scoreChains, tag, &ScoreChain::tag);
    return found == scoreChains.end() ? nullptr : *found;
}

// Looks

bool ItemRenderer::IsFlipped() const {
    return Object().LocalScale().x < 0;
}

void ItemRenderer::SetFlipped(bool flipped) {
    Object().SetLocalScale({flipped ? -1.0f : 1.0f, 1});
}

bool ItemRenderer::IsFlippedInWorld() const {
    // A flipped item on a mirrored piece counts as unflipped: -1 times -1 is 1.
    return Object().WorldScale().x < 0;
}

void ItemRenderer::SetRotated(bool rotated) {
    isRotated = rotated;
    spriteRenderer->SetSprite(rotated && item->canRotate ? item->rotatedSprite : item->sprite);
    SetItemPositions();
}

void ItemRenderer::SetItemPositions() {
    // Moves the picture only; the object's own position stays as it is.
    spriteRenderer->Object().SetLocalPosition(item->spriteOffset + (isRotated ? item->rotationOffset : Vec2{}));
}

void ItemRenderer::SetItemCanBePlaced(bool placeable, PlaceRefusal why) {
    canBePlaced = placeable;
    spriteRenderer->SetColor(Color::White().WithAlpha(placeable ? 1 : cantBePlacedTransparency));
    // A drag calls this on every frame, so the outline is touched only when the reason changes. By
    // now refusal holds the new value, which lets SetHighlighted bring the ordinary outline back.
    if (std::exchange(refusal, why) == why) return;
    if (why == PlaceRefusal::None) {
        SetHighlighted(isHighlighted);
    } else {
        spriteRenderer->SetOutline(Furniture::outlinePlacementImpossibleColor);
    }
}

void ItemRenderer::SetHighlighted(bool highlighted) {
    isHighlighted = highlighted;
    // A refusal keeps its outline; the wish is remembered and applied when the refusal ends.
    if (refusal != PlaceRefusal::None) return;
    if (highlighted) {
        spriteRenderer->SetOutline(Color::White());
    } else {
        spriteRenderer->ClearOutline();
    }
}

void ItemRenderer::SetPickable(bool pickable) {
    if (pickable) {
        spriteRenderer->SetPick(ColorID, item->IsDecoration() ? Layers::Furniture : Layers::Items);
    } else {
        spriteRenderer->ClearPick();
    }
}

int ItemRenderer::SortingOrder() const {
    return spriteRenderer->SortingOrder();
}

void ItemRenderer::SetSortingOrder(int order) {
    spriteRenderer->SetSortingOrder(order);
}

void ItemRenderer::SetFloating(bool floating) {
    spriteRenderer->SetSortingLayer(floating ? SortingLayer::UI : SortingLayer::Default);
    // Coming down changes the layer only, and the order stays at 9999 until SetSortingOrder is
    // called.
    if (floating) SetSortingOrder(FloatingOrder);
}

void ItemRenderer::ShowContribution(const ItemTag& tag) {
    spriteRenderer->SetMaterial(item->GetItemMaterial().WithOutline(tag.color, tag.ContributionMaterial.outlineWidth));
}

void ItemRenderer::HideContribution() {
    spriteRenderer->SetMaterial(item->GetItemMaterial());
}

void ItemRenderer::TriggerRenderers(bool visible) {
    spriteRenderer->SetVisible(visible);
}

void ItemRenderer::SetDecoLockedIcon() {
    RefreshIcons();
}

void ItemRenderer::ShowDecoHighlightForFurnitureHover(bool show) {
    // Only asks for the lock icon; it appears if the item is locked.
    showsLockIcon = show;
    RefreshIcons();
}

void ItemRenderer::RefreshIcons() {
    ShowIcon(isBlockedIcon, "markers/reserved", showsBlockedIcon && reserved && !pickedUp);
    ShowIcon(isDecoLockedIcon, "markers/locked", showsLockIcon && lockedAsDecoration);
}

// Icons and the animator are made when they are needed: a large shop has thousands of items that never do.

void ItemRenderer::ShowIcon(Handle<SpriteRenderer>& icon, std::string_view picture, bool show) {
    // Built anew each time, so that picture and position fit the present sprite.
    if (icon) icon->Object().Destroy();
    if (!show) return;

    const Sprite sprite(fmt::format("{}_{}", picture, item->IsHanging() ? "down" : "up"));
    const Rect painted = spriteRenderer->GetSprite().PaintedBounds();
    SceneObject& object = spriteRenderer->Object().AddChild("Icon");
    // Hanging items carry it below and standing ones above: a picture painted from y 0 to 1.5 puts
    // it at 0 or at 1.5.
    object.SetLocalPosition({painted.Center().x, item->IsHanging() ? painted.min.y : painted.max.y});
    icon = object.Add<SpriteRenderer>(sprite, 0, SortingLayer::UI);
    icon->SetSortsAtRoot(true);
    icon->SetInGroupOutline(false);
    icon->SetLayer(Layers::Markers);
}

void ItemRenderer::Animate(std::string_view trigger) {
    if (!animator) {
        // The clips scale the picture, since the scale of the object holds the flip.
        SceneObject& picture = spriteRenderer->Object();
        animator = Object().Add<Animator>();
        animator->AddTrigger("pickup", Clip().Scale(picture, {{0, {0.85f, 1.2f}}, {0.2f, {1, 1}, Tween::Overshoot}}));
        animator->AddTrigger("drop", Clip().Scale(picture, {{0, {1.22f, 0.78f}}, {0.28f, {1, 1}, Tween::Overshoot}}));
    }
    animator->SetTrigger(trigger);
}

} // namespace gleanwick
