/*
 * Names the two ways an item can be placed, with fixed numbers.
 */
#pragma once

namespace gleanwick {

enum class ItemPlacementType { Grounded = 0, Hanging = 1 };

} // namespace gleanwick
