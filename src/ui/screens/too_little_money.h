#pragma once

#include "engine/base/handle.h"

namespace gleanwick {

class Locale;
class Widget;

/// "TooLittleMoney": the line of a purchase popup that says how many coins the till lacks. The money counter that
/// shakes at a refusal lies under the popup's shade, so the popup says it too. Hidden until `RefuseForTooLittleMoney`.
Widget TooLittleMoneyLine(Handle<Locale>& line);

/// Refuses the purchase as the shop refuses any, with its can't-buy event, and shows the line for what the price asks
/// beyond the till.
void RefuseForTooLittleMoney(Locale& line, int price);

} // namespace gleanwick
