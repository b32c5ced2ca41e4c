/*
 * Draws the camera page as three panes side by side: the free camera's values, the stored views
 * and the flight between two views. Each widget gets the current value and a callback that writes
 * a change straight back, so the page holds no copy of the camera or the settings. Only the name
 * for a new view lives in the panel itself. The flight's easing and duration belong to the
 * internal settings and are saved on every change.
 */
#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "devtools/gui/gui.h"
#include "devtools/overlay/panels.h"
#include "devtools/path_camera.h"
#include "engine/base/enum_names.h"
#include "engine/text/markup.h"
#include "input/camera/camera_movement.h"

namespace gleanwick {
namespace {

constexpr Vec2 PanelSize{600, 0};
constexpr float LongestFlight = 60;

// Pointers to members let one loop serve all these fields. A further value needs just another row
// here.
constexpr std::pair<const char*, float CameraMovement::*> FreeCameraValues[] = {
    {"Move Speed", &CameraMovement::cheatMoveSpeed}, {"Move Acceleration", &CameraMovement::cheatMoveAcceleration},
    {"Zoom Speed", &CameraMovement::cheatZoomSpeed}, {"Zoom Acceleration", &CameraMovement::cheatZoomAcceleration},
    {"Min Zoom", &CameraMovement::cheatMinZoom},     {"Max Zoom", &CameraMovement::cheatMaxZoom},
};

InternalSettings& Settings() {
    return GameSettings::Instance().internalSettings;
}

void ShowFreeCamera() {
    CameraMovement& camera = *Game().cameraMovement;
    Gui::Heading("Free camera");
    Gui::Toggle("CheatCamera", "Steer with the right stick and the triggers", camera.cheatCamMode,
                [&camera](bool on) { camera.cheatCamMode = on; });
    for (const auto& [label, member] : FreeCameraValues) {
        float& field = camera.*member;
        // The label serves as both the widget's name and its visible text. Capturing field by
        // reference reaches the camera's own member, not a local copy, so the callback may outlive
        // this loop.
        Gui::FloatInput(label, label, field, [&field](float value) { field = value; });
    }
}

void ShowStoredView(const std::string& name) {
    // The callbacks own a copy of the name, so they don't depend on the string inside the
    // settings.
    Gui::Button("SaveCamPosition", "Save", [name] { Game().cameraMovement->SavePosition(name); });
    Gui::SameLine();
    Gui::Button("LoadCamPosition", "Load", [name] { Game().cameraMovement->LoadPosition(name); });
    Gui::SameLine();
    // A view's name is free text, whereas labels take markup such as <br>, so it goes through
    // Literal.
    Gui::Label("Name", Literal(name));
}

void ShowFlight() {
    Gui::Heading("Flight");
    Gui::WideButton("SaveStart", "Start from this view", [] { Game().cameraMovement->pathCamera->SetAsStart(); });
    Gui::WideButton("SaveEnd", "End on this view", [] { Game().cameraMovement->pathCamera->SetAsEnd(); });

    std::vector<std::string> modes;
    for (const auto& entry : EnumEntries<EasingMode>()) {
        modes.emplace_back(entry.name);
    }
    Gui::Choice("PathMoveType", "Easing", modes, EnumName(Settings().pathEaseType), [](const std::string& name) {
        // value() throws if the name is unknown. That can't come from the list, since its entries
        // are the names of the same enum.
        Settings().pathEaseType = ParseEnum<EasingMode>(name).value();
        GameSettings::Instance().Save();
    });
    Gui::Slide("PathDuration", "Seconds", Settings().duration, LongestFlight, [](float seconds) {
        Settings().duration = seconds;
        GameSettings::Instance().Save();
    });
    Gui::Hint("F4 flies from the start to the end.");
}

} // namespace

void CameraPanel::Show() {
    Gui::Group("Camera", [this] {
        Gui::Pane("CheatCameraContainer", PanelSize, ShowFreeCamera);
        Gui::SameLine();
        Gui::Pane("CheatsPositions", PanelSize, [this] { ShowStoredViews(); });
        Gui::SameLine();
        Gui::Pane("Flight", PanelSize, ShowFlight);
    });
}

void CameraPanel::ShowStoredViews() {
    Gui::Heading("Stored views");
    // The page is drawn anew each time, so the typed name has to be kept in the panel for the
    // button below to find it.
    Gui::TextInput("NewPosition", "Name", newName, [this](std::string name) { newName = std::move(name); });
    Gui::WideButton("CreateCamPosition", "Store this view", [this] { Game().cameraMovement->SavePosition(newName); });
    Gui::Divider();
    for (const auto& view : Settings().positions) {
        // The buttons of every stored view have the same names. The group around them, called
        // after the view, is what tells them apart.
        Gui::Group(view.first, [&view] { ShowStoredView(view.first); });
    }
}

} // namespace gleanwick
