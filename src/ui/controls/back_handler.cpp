#include "ui/controls/back_handler.h"

#include "engine/base/run_local.h"
#include "engine/canvas/canvas_events.h"
#include "input/actions/brin_input.h"
#include "input/actions/input_constants.h"

#include <vector>

namespace gleanwick {
namespace {

/// Reads the keys before any update can, so that the press that closes a screen does not also open the pause menu.
struct ShownHandlers {
    std::vector<BackHandler*> inOrder;

    ShownHandlers() {
        CanvasEvents::OnProcessed().AddUnowned([this] { Dispatch(); });
    }

    void Dispatch() const {
        if (inOrder.empty()) return;
        const bool cancels = BrinInput::KeyDown(InputConstants::INTERFACE_CANCEL);
        const bool pauses = BrinInput::KeyDown("Interface/Pause");
        if (!cancels && !pauses) return;
        if (!CanvasEvents::DismissOpenControl()) inOrder.back()->onBack.Raise();
    }
};

RunLocal<ShownHandlers> shown;

} // namespace

void BackHandler::OnEnable() {
    shown->inOrder.push_back(this);
}

void BackHandler::OnDisable() {
    std::erase(shown->inOrder, this);
}

} // namespace gleanwick
