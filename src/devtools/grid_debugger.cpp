/*
 * Lays coloured markers over the floor, one per valid cell, to show either heat or walkability.
 * Update repaints the chosen view each frame, so the colours follow the game. `renderers` holds
 * the markers in use by cell and `cache` the hidden ones; TakeMarker and ClearCell move them
 * between the two, so repainting creates no new objects once there are enough.
 */
#include "devtools/grid_debugger.h"

#include "core/lifecycle/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {
namespace {

constexpr Color Walkable{0, 1, 0, 0.53f};
/// Above everything that lies on the floor.
constexpr int MarkerOrder = 30000;

template <class Visit>
void ForEachCell(Visit visit) {
    // The end is exclusive: a start of -2 and a size of 5 visit -2 to 2.
    const RoomBounds& bounds = Game().gridManager->totalBounds;
    for (int x = bounds.startX; x < bounds.startX + bounds.sizeX; ++x) {
        for (int y = bounds.startY; y < bounds.startY + bounds.sizeY; ++y) {
            // The bounds also take in rooms that are not bought, where there is no floor to mark.
            if (!Game().gridManager->GetCell(x, y).invalid) visit(Vec2i{x, y});
        }
    }
}

} // namespace

void GridDebugger::OnAttach() {
    Game().gridDebugger = this;
    Object().SetActive(false);
}

void GridDebugger::Update() {
    if (!GameManager::GameIsRunning) return;
    if (heat) VisualizeHeat();
    if (walkabiltiy) VisualizeWalkability();
}

void GridDebugger::ToggleHeat() {
    ToggleView(heat, &GridDebugger::VisualizeHeat);
}

void GridDebugger::ToggleWalkability() {
    ToggleView(walkabiltiy, &GridDebugger::VisualizeWalkability);
}

void GridDebugger::ToggleView(bool& isOn, void (GridDebugger::*visualize)()) {
    // Switching off only hides the object. Its markers stay in `renderers` until ClearGrid puts
    // them away at the next switch to a view.
    if (std::exchange(isOn, false)) return Object().SetActive(false);
    ClearGrid();
    (this->*visualize)();
}

void GridDebugger::VisualizeHeat() {
    Object().SetActive(true);
    heat = true;
    walkabiltiy = false;
    ForEachCell([this](Vec2i cell) { SetCell(cell, Game().gridManager->GetCellHeatAsColor(cell)); });
}

void GridDebugger::VisualizeWalkability() {
    Object().SetActive(true);
    heat = false;
    walkabiltiy = true;
    ForEachCell([this](Vec2i cell) {
        // A cell may become blocked while the view is on, so its old marker has to be taken away,
        // not just left unpainted.
        Game().gridManager->GetCell(cell).isBlocked ? ClearCell(cell) : SetCell(cell, Walkable);
    });
}

SpriteRenderer& GridDebugger::TakeMarker() {
    if (cache.empty()) {
        auto& marker = Object().AddChild("Cell").Add<SpriteRenderer>(Sprite("markers/grid_cell"), MarkerOrder,
                                                                     SortingLayer::Floor);
        marker.SetLayer(Layers::Markers);
        return marker;
    }
    SpriteRenderer& marker = *cache.back();
    cache.pop_back();
    marker.SetVisible(true);
    return marker;
}

void GridDebugger::SetCell(Vec2i cell, Color color) {
    // A cell without a marker gets an empty entry here, which is filled at once. The position is
    // set only then, as a reused marker still stands on its former cell.
    Handle<SpriteRenderer>& marker = renderers[cell];
    if (!marker) {
        marker = TakeMarker();
        marker->Object().SetPosition(GridSettings::Furniture().Cell2World(cell, Object()));
    }
    marker->SetColor(color);
}

void GridDebugger::ClearCell(Vec2i cell) {
    const auto entry = renderers.extract(cell);
    if (!entry) return;
    entry.mapped()->SetVisible(false);
    cache.push_back(entry.mapped());
}

void GridDebugger::ClearGrid() {
    // ClearCell removes the entry, so begin() is fetched anew each round; a kept iterator would be
    // invalid.
    while (!renderers.empty()) {
        ClearCell(renderers.begin()->first);
    }
}

} // namespace gleanwick
