/*
 * Draws dots over the shop for each active customer that has a figure: one on every cell of its
 * path and a smaller one on the cell it is at. The object starts inactive, so the view is off
 * until something activates it.
 */
#include "devtools/customer_paths.h"

#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "devtools/gui/dev_gui.h"
#include "devtools/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {
namespace {

void Mark(Vec2i cell, float radius, Color color) {
    const Camera& camera = *Game().gameCam;
    const Vec2 centre = GridSettings::Furniture().Cell2WalkWorld(cell);
    const Vec2 pixel = camera.WorldToScreenPoint(centre);
    // The radius is in world units and is measured on the screen, so the dots grow and shrink with
    // the zoom.
    Gui::Dot(pixel, Distance(pixel, camera.WorldToScreenPoint(centre + Vec2{radius, 0})), color);
}

void ShowPaths() {
    if (!GameManager::GameIsRunning) return;
    for (const auto& [customer, figure] : Game().customerManager->ActiveCustomers()) {
        if (!figure) continue;
        for (const Vec2i cell : figure->path) {
            Mark(cell, 0.3f, Palette::Sky);
        }
        // Drawn after the path, so the smaller dot stays visible on top of a path dot on the same
        // cell.
        Mark(customer->cell, 0.2f, Palette::Rose);
    }
}

} // namespace

void CustomerPaths::OnAttach() {
    Instance = this;
    Object().SetActive(false);
    Object().Add<GuiView>(ShowPaths);
}

} // namespace gleanwick
