/*
 * Holds a rectangle of cells that can grow to take in others.
 */
#pragma once

#include "engine/base/math.h"

namespace gleanwick {

/// A rectangle of cells.
struct RoomBounds {
    int startX = 0;
    int startY = 0;
    int sizeX = 0;
    int sizeY = 0;

    void Encapsulate(const RoomBounds& other) {
        // The ends are worked out before the start moves, since the sizes count from the old
        // start. Start 0 with size 4, joined with start 6 and size 3, gives size 9.
        const int endX = std::max(startX + sizeX, other.startX + other.sizeX);
        const int endY = std::max(startY + sizeY, other.startY + other.sizeY);
        startX = std::min(startX, other.startX);
        startY = std::min(startY, other.startY);
        sizeX = endX - startX;
        sizeY = endY - startY;
    }

    void Encapsulate(Vec2i cell) { Encapsulate(RoomBounds{cell.x, cell.y, 0, 0}); }
};

} // namespace gleanwick
