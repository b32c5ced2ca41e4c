#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <unordered_map>
#include <vector>

namespace gleanwick {

class SpriteRenderer;

/// Colours the floor's cells by the crowd's heat or by whether they can be walked on, while its object is active.
class GridDebugger : public Component {
public:
    void ToggleHeat();
    void ToggleWalkability();
    /// Each shows the debugger and switches the other view off.
    void VisualizeHeat();
    void VisualizeWalkability();

    void SetCell(Vec2i cell, Color color);
    void ClearCell(Vec2i cell);
    void ClearGrid();

    bool heat = true;
    bool walkabiltiy = true;
    std::unordered_map<Vec2i, Handle<SpriteRenderer>> renderers;

private:
    void OnAttach() override;
    void Update() override;

    void ToggleView(bool& isOn, void (GridDebugger::*visualize)());
    SpriteRenderer& TakeMarker();

    /// Hidden markers, kept for reuse.
    std::vector<Handle<SpriteRenderer>> cache;
};

} // namespace gleanwick
