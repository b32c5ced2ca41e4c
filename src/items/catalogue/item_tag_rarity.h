#pragma once

namespace gleanwick {

/// How often a tag is drawn as the theme of a box. The weights are data.
enum class ItemTagRarity { SupaLow = 0, Low = 1, Normal = 2, High = 3, SupaHigh = 4, NeverInBox = 5 };

} // namespace gleanwick
