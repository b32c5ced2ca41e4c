#pragma once

namespace gleanwick {

class UIManager;

/// Builds the inventories, the hover cards, the bin, the phone and the box-limit popup below the manager's object.
void AddItemScreens(UIManager& ui);

} // namespace gleanwick
