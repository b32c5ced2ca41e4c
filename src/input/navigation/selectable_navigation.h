#pragma once

#include "engine/canvas/selectable.h"

namespace gleanwick {

/// Replaces only the mode; wrapping and the explicit links stay.
inline void ChangeNavigationMode(Selectable& control, NavigationMode mode) {
    control.navigation.mode = mode;
}

inline bool HasExplicitNavigationSetup(const Selectable& control) {
    const Navigation& links = control.navigation;
    return links.selectOnUp || links.selectOnDown || links.selectOnLeft || links.selectOnRight;
}

} // namespace gleanwick
