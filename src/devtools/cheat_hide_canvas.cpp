/*
 * Switches the canvases below the containers off and on again at a key press, remembering in
 * between which ones it has hidden.
 */
#include "devtools/cheat_hide_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"

namespace gleanwick {

void CheatHideCanvas::Update() {
    if (BrinInput::KeyDown("Game/CheatHideUI")) ToggleUI();
}

void CheatHideCanvas::ToggleUI() {
    for (const Handle<Canvas>& canvas : std::exchange(canvases, {})) {
        if (canvas) canvas->isVisible = true;
    }
    activeState = !activeState;
    if (!activeState) return;

    for (const Handle<SceneObject>& container : containers) {
        for (Canvas* canvas : container->GetAllInChildren<Canvas>(true)) {
            // Canvases that were hidden already are not remembered, so showing the rest again does
            // not reveal them.
            if (std::exchange(canvas->isVisible, false)) canvases.emplace_back(canvas);
        }
    }
}

} // namespace gleanwick
