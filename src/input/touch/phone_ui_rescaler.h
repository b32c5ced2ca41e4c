#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "input/touch/device_layout.h"

#include <vector>

namespace gleanwick {

class Element;

/// Where an anchored element stood when the entry was made.
struct RectEntry {
    explicit RectEntry(Element& element);
    void Apply() const;

    Handle<Element> rt;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
};

/// Gives elements the size and place of another one on phones and tablets, and gives them back their own on a PC.
class MatchTransform {
public:
    struct TransformState {
        Vec2 scale;
        Vec2 pivot;
        Vec2 anchoredPosition;
    };

    Handle<Element> reference;
    std::vector<Handle<Element>> targets;

    void MatchTransforms();
    void ResetTargetTransforms();
    bool IsStateSaved() const { return isStateSaved; }

private:
    std::vector<std::pair<Handle<Element>, TransformState>> originalStates;
    bool isStateSaved = false;
};

/// Makes the one HUD into that of a phone or a tablet, and again whenever the screen changes its shape: it enlarges
/// the canvases, and has the hover cards and the bin make way while an inventory is open. On a PC it does nothing.
class PhoneUIRescaler : public Component {
public:
    /// Every canvas on or below it that lies under the screens belongs to the HUD.
    Handle<SceneObject> hudRoot;
    Handle<Element> hoverInfoUI;
    Handle<Element> binUI;
    /// What the bin must not cover.
    std::vector<Handle<Element>> checkOverlapsWith;
    /// The top buttons, which keep clear of a phone's round corner.
    std::vector<Handle<Element>> inGameUIObjectsToMove;
    /// Each is active in its layout only; see `PhoneActivityChange`.
    Handle<SceneObject> phoneOnly;
    Handle<SceneObject> tabletOnly;
    std::vector<MatchTransform> objectsToMatch;

    void InitializeUI();
    void ChangeLocation(bool isInventoryVisible);

protected:
    void Start() override { InitializeUI(); }
    void Update() override;

private:
    struct Location {
        RectEntry whileClosed;
        RectEntry whileOpen;
    };

    void SwapUI();
    void ZoomCanvases() const;
    void MoveTopButtons(bool inwards);
    void CalculateUIElementPlaces(Element& element, Vec2 position, Vec2 anchor, Vec2 pivot);
    bool CheckForOverlaps(Element& element) const;
    Routine SwitchReferences();
    Routine InitializeLater();

    std::vector<Location> locations;
    DeviceLayout layout = DeviceLayout::PC;
    float aspectRatio = 0;
    bool wereTopButtonsMoved = false;
    bool isInventoryOpen = false;
};

} // namespace gleanwick
