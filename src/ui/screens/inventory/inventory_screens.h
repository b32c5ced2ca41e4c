#pragma once

namespace gleanwick {

class UIManager;

/// Builds the tab bar with its panels, and the popup that sells storage boxes, below the manager's object.
void AddInventoryScreens(UIManager& ui);

} // namespace gleanwick
