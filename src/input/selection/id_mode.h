#pragma once

namespace gleanwick {

/// Which kinds of world object can be picked. Whatever lies on Layers::Clickable can be picked in every mode.
enum class IDMode { None = 0, Items = 1, Furniture = 2, Both = 3 };

} // namespace gleanwick
