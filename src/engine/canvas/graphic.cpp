/*
 * Finds a graphic's element on first need; switching the graphic on or off dirties that element's
 * layout.
 */
#include "engine/canvas/graphic.h"

namespace gleanwick {

Element& Graphic::GetElement() const {
    if (!element) element = &Element::Of(Object());
    return *element;
}

void Graphic::OnEnable() {
    MarkLayoutDirty();
}

void Graphic::OnDisable() {
    MarkLayoutDirty();
}

} // namespace gleanwick
