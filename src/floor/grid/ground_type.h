#pragma once

namespace gleanwick {

/// What a surface sounds like under a foot or a dropped thing.
enum class GroundType { Wood = 0, Metal = 1, Plastic = 2, Carpet = 3, Wall = 4, Tiles = 5 };

/// The directions in which a one-way cell may be left.
enum class MoveRestriction { None = 0, UpOnly = 1, DownOnly = 2 };

} // namespace gleanwick
