#include "ui/hud/shop_framing.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/element.h"
#include "engine/canvas/plate.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "input/camera/camera_movement.h"
#include "ui/controls/widget.h"

#include <algorithm>
#include <optional>

namespace gleanwick {
namespace {

/// Left free between the HUD and what must be clicked.
constexpr float Margin = 12;
/// A part of the HUD larger than this share of the screen is a tint or a frame, which lets the floor be clicked.
constexpr float LargestPart = 0.25f;

struct Insets4 {
    float left = 0, right = 0, bottom = 0, top = 0;
};

/// Each part of the HUD is kept clear of by moving in the edge that it costs least: a panel in a corner gives way
/// along the short side.
void GiveWay(const Rect& part, Vec2 screen, Insets4& insets) {
    const float left = part.max.x, right = screen.x - part.min.x, bottom = part.max.y, top = screen.y - part.min.y;
    const float least = std::min({left, right, bottom, top});
    if (least == top) {
        insets.top = std::max(insets.top, top);
    } else if (least == bottom) {
        insets.bottom = std::max(insets.bottom, bottom);
    } else if (least == left) {
        insets.left = std::max(insets.left, left);
    } else {
        insets.right = std::max(insets.right, right);
    }
}

/// Where the layout puts the parts, without what their entrances and pulses move or scale for a moment.
void CollectParts(Element& element, Vec2 parentOrigin, const Affine& toScreen, Vec2 screen, Insets4& insets) {
    if (element.ignoresPointer) return;
    const Rect frame = element.Frame();
    const Rect inRoom{parentOrigin + frame.min, parentOrigin + frame.max};
    const Rect onScreen = toScreen.Bounds(inRoom);
    const bool isPart = element.Control() || element.blocksPointer || element.Object().Get<Plate>();
    const bool isSmall = onScreen.Width() * onScreen.Height() <= LargestPart * screen.x * screen.y;
    if (isPart && isSmall && !onScreen.IsEmpty()) GiveWay(onScreen, screen, insets);
    for (const Handle<Element>& child : element.Children()) {
        if (child) CollectParts(*child, inRoom.min, toScreen, screen, insets);
    }
}

std::optional<Rect> BoundsOf(const SceneObject& object) {
    std::optional<Rect> bounds;
    for (const SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>()) {
        const Rect own = sprite->WorldBounds();
        if (!own.IsEmpty()) bounds = bounds ? bounds->Union(own) : own;
    }
    return bounds;
}

void Include(std::optional<Rect>& all, const std::optional<Rect>& more) {
    if (more) all = all ? all->Union(*more) : *more;
}

bool IsOnTheFloor() {
    return GameManager::GameIsRunning && Game().stateManager->CurrentGameState() == GameState::Game;
}

} // namespace

Rect ShopFraming::ClearOfHud() {
    const Vec2 screen = Screen::Size().ToVec2();
    Insets4 insets;
    for (CanvasRoot* root : CanvasRoot::All()) {
        const auto* canvas = dynamic_cast<const Canvas*>(root);
        // Screens and popups stand above the HUD only while they are open, and the dusk lets the floor be clicked.
        const bool isHud = canvas && root->Order() >= CanvasOrder::Hud && root->Order() < CanvasOrder::Screens &&
                           root->Order() != CanvasOrder::Dusk;
        if (!isHud || !root->IsShown()) continue;
        Element& top = root->RootElement();
        top.UpdateLayout();
        CollectParts(top, {}, root->RoomToScreen(), screen, insets);
    }
    const Rect clear{{insets.left + Margin, insets.bottom + Margin},
                     {screen.x - insets.right - Margin, screen.y - insets.top - Margin}};
    return clear.IsEmpty() ? Rect{{}, screen} : clear;
}

void ShopFraming::AfterGameStart(BrinSaveGame& /*save*/) {
    boxesNoted = false;
    knownBoxes.clear();
}

void ShopFraming::LateUpdate() {
    if (!IsOnTheFloor() || !Game().cameraMovement) return;
    const Rect arrived = NewBoxes();
    // The boxes of a loaded shop were there before; the shop opens on the camera that it saved.
    if (!std::exchange(boxesNoted, true)) return;
    if (!arrived.IsEmpty()) Game().cameraMovement->Frame(arrived, ClearOfHud());
}

Rect ShopFraming::NewBoxes() {
    std::optional<Rect> arrived;
    std::vector<Handle<Furniture>> boxes;
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        if (!piece || piece->furnitureType != FurnitureType::ItemBox) continue;
        boxes.push_back(piece);
        const bool isKnown = std::ranges::any_of(knownBoxes, [&piece](const auto& box) { return box == piece; });
        if (!isKnown) Include(arrived, BoundsOf(piece->Object()));
    }
    knownBoxes = std::move(boxes);
    return arrived.value_or(Rect{});
}

} // namespace gleanwick
