#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

/// A bar of shortcuts over the running game, shown while its object is active.
class DebugUI : public Component {
public:
    static inline Handle<DebugUI> Instance;

    static void OnClickSave();
    /// A random piece into the hand; the inventory is left alone.
    static void OnClickPlaceTable();
    static void OnToggleSelectionMode();
    static void ToggleHeatMap();
    static void QuitGame();

private:
    void OnAttach() override;
};

} // namespace gleanwick
