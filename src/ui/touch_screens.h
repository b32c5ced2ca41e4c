#pragma once

namespace gleanwick {

class UIManager;

/// The touch controls, and what fits the HUD to a phone or a tablet. The HUD and the inventories must exist.
void AddTouchScreens(UIManager& ui);

} // namespace gleanwick
