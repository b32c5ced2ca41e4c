#pragma once

#include "ui/controls/widget.h"

namespace gleanwick {

/// The game's name, as large lettering.
Widget GameTitle();
/// The shop from the street, in the right half of the screen. assets/data/title_picture.json lists it from back to
/// front.
Widget TitlePicture();

} // namespace gleanwick
