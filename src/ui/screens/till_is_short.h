#pragma once

#include "engine/base/handle.h"

namespace gleanwick {

class Locale;
class Widget;

/// The line of a purchase popup that says how many coins the till lacks. The money counter that shakes at a refusal
/// lies under the popup's shade, so the popup says it too. Hidden until `SayTillIsShort`.
Widget TillIsShort(Handle<Locale>& line);

/// Shows the line for what the price asks beyond the till, and refuses the purchase with the shop's can't-buy event.
void SayTillIsShort(Locale& line, int price);

} // namespace gleanwick
