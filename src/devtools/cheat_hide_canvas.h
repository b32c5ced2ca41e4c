#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class Canvas;

/// Hides every screen of the game at a key press and brings them back, for clean pictures of the shop.
class CheatHideCanvas : public Component {
public:
    void ToggleUI();
    /// Whether the screens are hidden.
    bool State() const { return activeState; }

    /// The canvases below these are hidden.
    std::vector<Handle<SceneObject>> containers;

private:
    void Update() override;

    /// Those that were visible before.
    std::vector<Handle<Canvas>> canvases;
    bool activeState = false;
};

} // namespace gleanwick
