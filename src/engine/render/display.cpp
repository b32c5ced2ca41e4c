/*
 * Keeps one display state per run and raises `onResized` only after a new, non-empty size is
 * stored.
 */
#include "engine/render/display.h"

#include "engine/base/run_local.h"

namespace gleanwick {

namespace {

RunLocal<Display> instance;

} // namespace

Display& Display::Instance() {
    return *instance;
}

void Display::Resize(Vec2i newSize) {
    if (newSize == size || newSize.x < 1 || newSize.y < 1) return;
    size = newSize;
    onResized.Raise();
}

} // namespace gleanwick
