#pragma once

#include "engine/base/math.h"
#include "engine/base/run_local.h"
#include "engine/canvas/element.h"
#include "engine/devices/device.h"
#include "engine/scene/scene_object.h"
#include "input/selection/clickable.h"
#include "input/touch/touch_gestures.h"

#include <vector>

namespace gleanwick {

class InventoryBoxSlotButton;
class Members;

/// The input processor "TouchDragOffset": over an inventory, the canvas sees the finger where the dragged thing is.
struct TouchDragOffsetProcessor {
    static inline RunLocal<Vec2> RuntimeOffset;

    static void Register();
};

/// Turns fingers and the pen into the pointer's position, the camera's pan and pinch, and taps.
class TouchscreenInput : public Component {
public:
    /// Seconds for which a press may still become a pan or a pinch.
    float objectClickDelay = 0.01f;
    TouchGestures gestures;

    /// Stands in for the mouse. During a drag it is above the finger, during a pinch between the two.
    Vec2 PrimaryFingerPos;
    bool IsPrimaryFingerDown = false;
    bool TwoFingerGesture = false;
    Handle<IClickable> LastTouchedIClicakble;

    void Init();
    void Describe(Members& members);

    /// This frame's pan and pinch, in pixels. Moving the fingers apart is positive.
    Vec2 TouchDeltaPosition() const { return gestures.Pan(); }
    float TouchDeltaPinch() const { return gestures.Pinch(); }

    /// Where the finger really is, or last was.
    Vec2 RawPrimaryFingerPos() const { return rawPosition; }
    Vec2 DragOffset() const { return itemDragOffset; }
    /// The last press went to the screens, and took nothing out of an inventory.
    bool WasUITouched() const;
    /// The finger has left the spot where it came down.
    bool HasTravelled() const { return hasTravelled; }
    static bool IsPenActive();

    bool IsAnyItemOrFurnitureSelected() const;
    void SetAnyItemOrFurnitureSelected(bool selected);
    /// Puts back what is carried, and selects nothing.
    void ClearDraggingState();
    void AddOffsetToPrimaryFingerPosition();

    static bool CheckIsScreenPointOverRect(Vec2 point, SceneObject& rect);
    /// The T on or above the foremost element at the point, or null.
    template <class T>
    T* CheckForComponent(Vec2 point) {
        const Element* hit = ElementAt(point);
        return hit ? hit->Object().GetInParents<T>() : nullptr;
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    const Element* ElementAt(Vec2 point);
    void OnFinger(FingerPhase phase, const Finger& finger);
    void OnDeviceEvent(const Device& device);
    void OnInputTypeChanging();
    void FingerDown(Vec2 position);
    void FingerMove(Vec2 position);
    void FingerUp(Vec2 position);

    bool TapScreenControls(Vec2 position);
    void TapSlot(InventoryBoxSlotButton& slot, Vec2 position);
    void DragFromInventory();
    Routine WaitForTap(Vec2 position);
    void TapAt(Vec2 position);
    bool ResumesDrag(Vec2 carriedAt) const;
    void TapObject();
    void UpdateLastTouched();

    void StepGestures();
    bool MayPan() const;

    Vec2 itemDragOffset;
    Vec2 rawPosition;
    Vec2 pressPosition;
    Vec2i lastPenPixel;
    RoutineHandle tapWait;
    std::vector<Element*> results;
    bool isAnySelected = false;
    bool hasTravelled = false;
    bool wasUITouched = false;
    bool wasTakenFromInventory = false;
    bool isPenDown = false;
    bool isInitialized = false;
};

} // namespace gleanwick
