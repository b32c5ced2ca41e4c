#pragma once

#include <string>

// The pages of the developer overlay. They read the game anew in every frame, so they are never out of date.

namespace gleanwick {

/// The application's cheats, and the shop's while a game runs.
void ShowGeneralPanels();
void ShowFilesPanel();
void ShowEventsPanel();
void ShowStoriesPanel();

/// The free camera, the stored views and the flight.
class CameraPanel {
public:
    void Show();

private:
    void ShowStoredViews();

    std::string newName;
};

/// Switches the other aids on and off, and runs the checks that single managers offer.
class ToolsPanel {
public:
    void Show();

private:
    void ShowChecks();

    std::string similarCheck;
    std::string checkResult;
};

} // namespace gleanwick
