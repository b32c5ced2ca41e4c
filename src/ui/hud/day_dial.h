#pragma once

#include "engine/canvas/graphic.h"

namespace gleanwick {

/// The round face of the clock panel. A golden slice grows with the opening time; a moon ends the day.
class DayDial : public Graphic {
public:
    void Draw(Painter& painter, const Rect& area, const Rect& content) override;
};

} // namespace gleanwick
