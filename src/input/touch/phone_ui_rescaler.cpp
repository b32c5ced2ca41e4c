/*
 * Start lays the HUD out at once; Update watches the aspect ratio and has InitializeUI do it again
 * after a short wait. On a handheld, SwapUI matches transforms, zooms the canvases and works out
 * where the hover cards and the bin stand while the inventory is open. Their closed and open
 * places are kept as pairs in locations, and ChangeLocation applies one of the two.
 * SwitchReferences waits for a loaded game before it lets the UI manager follow a new layout.
 */
#include "input/touch/phone_ui_rescaler.h"

#include "core/lifecycle/game_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "items/boxes/item_inventory.h"
#include "ui/controls/widget.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

// How long a changed screen shape is given before the HUD is laid out again.
constexpr float SettleSeconds = 0.1f;
/// The cards are read and not touched, so they need less.
constexpr float HoverInfoZoom = 1.17f;

// In the units of a canvas that is not zoomed.
constexpr Vec2 TopButtonsShift{-55, 0};
constexpr Vec2 HoverInfoOnTablet{0, -1060};
/// The cards hang from the top of a column that stands on that point, a margin away from the screen's edge.
constexpr float HoverInfoHeightOnTablet = 776;
// The pivot lies 5.5% of the width beyond the right edge, so cards 400 wide end 22 units short of
// the point they are anchored to.
constexpr Vec2 HoverInfoPivotOnTablet{1.055f, 0};
constexpr Vec2 BinOnTablet{0, -1087.5f};
constexpr Vec2 HoverInfoOnPhone{-715, 20};
constexpr Vec2 BinOnPhone{-700, 0};
constexpr Vec2 BinDetour{655, 330};

float AspectRatio() {
    return Screen::Size().ToVec2().x / std::max(Screen::Size().ToVec2().y, 1.0f);
}

Canvas& CanvasOf(const Element& element) {
    return *element.Object().GetInParents<Canvas>();
}

} // namespace

RectEntry::RectEntry(Element& element)
    : rt(element), anchorMin(element.GetLayout().anchorMin), anchorMax(element.GetLayout().anchorMax),
      pivot(element.GetLayout().pivot), anchoredPosition(element.AnchoredPosition()) {}

void RectEntry::Apply() const {
    Layout& layout = rt->EditLayout();
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    layout.pivot = pivot;
    layout.anchoredPosition = anchoredPosition;
}

namespace {

MatchTransform::TransformState StateOf(const Element& element) {
    return {element.Object().LocalScale(), element.GetLayout().pivot, element.AnchoredPosition()};
}

void Apply(Element& element, const MatchTransform::TransformState& state) {
    element.Object().SetLocalScale(state.scale);
    element.EditLayout().pivot = state.pivot;
    element.SetAnchoredPosition(state.anchoredPosition);
}

} // namespace

void MatchTransform::MatchTransforms() {
    if (!reference) return;
    // The original states are stored before the first match only. Stored again on a second run,
    // they would be the matched ones, and the elements could not get their own back.
    if (!isStateSaved) {
        originalStates.clear();
        for (const Handle<Element>& target : targets) {
            if (target) originalStates.emplace_back(target, StateOf(*target));
        }
        isStateSaved = true;
    }
    const TransformState matched = StateOf(*reference);
    for (const Handle<Element>& target : targets) {
        if (target) Apply(*target, matched);
    }
}

void MatchTransform::ResetTargetTransforms() {
    if (isStateSaved) {
        for (const auto& [target, state] : originalStates) {
            if (target) Apply(*target, state);
        }
    }
    originalStates.clear();
    isStateSaved = false;
}

void PhoneUIRescaler::Update() {
    if (std::exchange(aspectRatio, AspectRatio()) != aspectRatio) StartRoutine(InitializeLater());
}

Routine PhoneUIRescaler::InitializeLater() {
    co_await WaitForSeconds(SettleSeconds);
    InitializeUI();
}

void PhoneUIRescaler::InitializeUI() {
    // Start comes here first, and noting the shape now keeps Update from taking the initial 0 for
    // a change.
    aspectRatio = AspectRatio();
    if (!IsHandheld()) {
        for (MatchTransform& match : objectsToMatch) {
            match.ResetTargetTransforms();
        }
        return;
    }
    const bool isAnotherLayout = std::exchange(layout, CurrentLayout()) != layout;
    SwapUI();
    if (isAnotherLayout) StartRoutine(SwitchReferences());
}

Routine PhoneUIRescaler::SwitchReferences() {
    // The inventory selects its first storage box, which a loading game has not made yet.
    co_await WaitUntil([]() -> bool {
        return GameManager::GameIsRunning && Game().shopScoreManager && Game().uiManager && Game().itemInventory &&
               !Game().itemInventory->itemBoxes.empty();
    });
    Game().uiManager->SwitchMobilePlatfromRefrences();
}

void PhoneUIRescaler::SwapUI() {
    const bool isPhone = layout == DeviceLayout::Phone;
    for (MatchTransform& match : objectsToMatch) {
        match.MatchTransforms();
    }
    // The zoom has to be set before the places below are worked out, because they are divided by
    // it.
    ZoomCanvases();
    phoneOnly->SetActive(isPhone);
    tabletOnly->SetActive(!isPhone);
    MoveTopButtons(isPhone);

    hoverInfoUI->EditLayout().minSize.y = isPhone ? 0 : HoverInfoHeightOnTablet;
    if (isPhone) {
        CalculateUIElementPlaces(*hoverInfoUI, HoverInfoOnPhone, Anchors::BottomRight, Anchors::BottomLeft);
        CalculateUIElementPlaces(*binUI, BinOnPhone, Anchors::BottomRight, Anchors::BottomRight);
        // The bin must already stand in its usual place for this test. The detour then takes it to
        // (-45, 330) from the corner, before the zoom is divided out.
        if (CheckForOverlaps(*binUI)) {
            CalculateUIElementPlaces(*binUI, BinOnPhone + BinDetour, Anchors::BottomRight, Anchors::BottomRight);
        }
    } else {
        CalculateUIElementPlaces(*hoverInfoUI, HoverInfoOnTablet, Anchors::TopRight, HoverInfoPivotOnTablet);
        CalculateUIElementPlaces(*binUI, BinOnTablet, Anchors::TopRight, Anchors::TopRight);
    }
    // The steps above leave the cards and the bin where they belong with an open inventory; this
    // moves them back if it is closed.
    ChangeLocation(isInventoryOpen);
}

void PhoneUIRescaler::ZoomCanvases() const {
    for (Canvas* canvas : hudRoot->GetAllInChildren<Canvas>(true)) {
        if (canvas->Order() < CanvasOrder::Screens) canvas->zoom = ZoomOf(layout);
    }
    // Comes after the loop, which may have given this canvas the zoom of the layout.
    CanvasOf(*hoverInfoUI).zoom = HoverInfoZoom;
}

void PhoneUIRescaler::MoveTopButtons(bool inwards) {
    // The shift is relative, so asking for the same side twice must not add it twice. Going
    // inwards adds -55 and going back adds 55.
    if (std::exchange(wereTopButtonsMoved, inwards) == inwards) return;
    for (const Handle<Element>& element : inGameUIObjectsToMove) {
        element->SetAnchoredPosition(element->AnchoredPosition() + (inwards ? TopButtonsShift : -TopButtonsShift));
    }
}

void PhoneUIRescaler::CalculateUIElementPlaces(Element& element, Vec2 position, Vec2 anchor, Vec2 pivot) {
    auto location = std::ranges::find_if(locations, [&](const Location& at) { return at.whileOpen.rt == &element; });
    // On the first call the element still stands in its own place, which is kept as whileClosed.
    // Later calls renew whileOpen alone, so that place is never overwritten by a computed one.
    if (location == locations.end()) location = locations.insert(location, {RectEntry(element), RectEntry(element)});

    Layout& place = element.EditLayout();
    place.anchorMin = place.anchorMax = anchor;
    place.pivot = pivot;
    // Takes the canvas zoom out of the offset: at 1.45, -700 becomes about -483, which the canvas
    // enlarges to -700 again.
    place.anchoredPosition = position / CanvasOf(element).zoom;
    // A wide tablet ends above its places.
    element.KeepOnScreen();
    // Recorded after KeepOnScreen, so that ChangeLocation applies the corrected place.
    location->whileOpen = RectEntry(element);
}

bool PhoneUIRescaler::CheckForOverlaps(Element& element) const {
    return std::ranges::any_of(checkOverlapsWith, [rect = element.ScreenRect()](const Handle<Element>& other) {
        return other->ScreenRect().Overlaps(rect);
    });
}

void PhoneUIRescaler::ChangeLocation(bool isInventoryVisible) {
    // Kept so that SwapUI can apply the same choice again after a change of shape.
    isInventoryOpen = isInventoryVisible;
    for (const Location& location : locations) {
        (isInventoryVisible ? location.whileOpen : location.whileClosed).Apply();
    }
}

} // namespace gleanwick
