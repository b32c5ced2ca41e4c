#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Camera;

/// Flies the camera on its object between the two views of the internal settings. It works in beta builds only.
class PathCamera : public Component {
public:
    void SetAsStart() const;
    void SetAsEnd() const;

    bool IsPlaying = false;
    /// Seconds since the camera began to move; negative while it rests on the start view.
    float Timer = 0;

private:
    void Awake() override;
    void Update() override;

    Handle<Camera> camera;
};

} // namespace gleanwick
