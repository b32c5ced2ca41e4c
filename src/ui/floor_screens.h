#pragma once

namespace gleanwick {

class UIManager;

/// Adds the furniture shop and the question before a stocked piece is put away.
void AddFloorScreens(UIManager& ui);

} // namespace gleanwick
