#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Element;
class Image;

/// What a finger has in place of keys and the right button: the turn and lock buttons above the selected thing, and
/// the bin that suits it.
class TouchScreenRotationUI : public Component {
protected:
    void OnAttach() override;
    void Update() override;

private:
    Handle<Element> buttons;
    Handle<SceneObject> itemRotate;
    Handle<SceneObject> itemDecoLock;
    Handle<SceneObject> furnitureRotate;
};

/// The ring above the finger that fills while it holds a box or a trash can.
class HoldIndicator : public Component {
protected:
    void OnAttach() override;
    void LateUpdate() override;

private:
    Handle<Element> ring;
    Handle<Image> holdTimerImage;
    Handle<SceneObject> arrowImage;
};

} // namespace gleanwick
