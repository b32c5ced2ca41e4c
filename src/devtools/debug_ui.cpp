/*
 * Puts a small window of buttons over the running game and carries out their clicks. OnAttach
 * hangs a GuiView on the component's own object, and that view calls ShowButtons whenever it is
 * described. The callbacks are static and reach the managers through Game(), and DevGui runs them
 * after the frame's description is finished.
 */
#include "devtools/debug_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/save_manager.h"
#include "devtools/grid_debugger.h"
#include "devtools/gui/dev_gui.h"
#include "devtools/gui/gui.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_template.h"
#include "input/selection/id_camera.h"
#include "input/selection/selection_manager.h"

namespace gleanwick {
namespace {

void ShowButtons() {
    Gui::WideButton("Save", "Save", DebugUI::OnClickSave);
    Gui::WideButton("PlaceTable", "Random furniture", DebugUI::OnClickPlaceTable);
    Gui::WideButton("SelectionMode", "Selects: " + EnumName(Game().selectionManager->SelectionMode()),
                    DebugUI::OnToggleSelectionMode);
    Gui::WideButton("HeatMap", "Heat map", DebugUI::ToggleHeatMap);
    Gui::Button("Quit", "Main menu", DebugUI::QuitGame, {.isWide = true, .tint = Theme::Danger});
}

} // namespace

void DebugUI::OnAttach() {
    Instance = this;
    // Switched off before the view is added, so the bar stays hidden until something activates the
    // object.
    Object().SetActive(false);
    Object().Add<GuiView>([] {
        // Asked anew each frame, as the object may be active while no game runs. The height of 0
        // fits the buttons.
        if (GameManager::GameIsRunning) Gui::Window("DebugBar", {0, 0.55f}, {290, 0}, ShowButtons);
    });
}

void DebugUI::OnClickSave() {
    Game().saveManager->Save();
}

void DebugUI::OnClickPlaceTable() {
    FurnitureID* type = FurnitureID::GetRandom();
    // A box's piece is nothing without its box.
    while (type->furnitureTemplate->furnitureType == FurnitureType::ItemBox) {
        type = FurnitureID::GetRandom();
    }
    Game().furnitureManager->StartPlaceInWorld(type);
}

void DebugUI::OnToggleSelectionMode() {
    SelectionManager& selection = *Game().selectionManager;
    // Every mode other than Items leads back to Items.
    selection.SetSelectionMode(selection.SelectionMode() == IDMode::Items ? IDMode::Furniture : IDMode::Items);
}

void DebugUI::ToggleHeatMap() {
    Game().gridDebugger->ToggleHeat();
}

void DebugUI::QuitGame() {
    Game().QuitGameAtOnce();
}

} // namespace gleanwick
