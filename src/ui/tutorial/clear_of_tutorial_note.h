#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace gleanwick {

/// Beside a window: while the host's note lies along the bottom of the screen, shrinks the window until the note
/// covers none of it.
class ClearOfTutorialNote : public Component {
public:
    /// How far up from the screen's bottom edge the note reaches, in pixels; 0 while it is elsewhere or hidden.
    static void SetCovered(float pixels) { covered = pixels; }

protected:
    void LateUpdate() override;

private:
    static inline float covered = 0;
    std::optional<Vec2> original;
};

} // namespace gleanwick
