#pragma once

namespace gleanwick {

class ItemBox;
class Locale;

/// Shows who a box is from: a viewer, a story's character or a neighbour.
void ShowSeller(Locale& text, const ItemBox& box);

} // namespace gleanwick
