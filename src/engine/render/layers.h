#pragma once

#include <cstdint>

namespace gleanwick {

/// The coarse draw order, back to front. Within one layer the sorting order decides.
enum class SortingLayer : uint8_t { Background, Floor, Walls, Default, UI };

/// A set of layers: what a camera draws, or what a pick may find.
using LayerMask = uint32_t;

namespace Layers {

inline constexpr LayerMask None = 0;

/// Layers to draw on.
inline constexpr LayerMask Default = 1U << 0U;
inline constexpr LayerMask Markers = 1U << 1U;  // signs and buttons in the world that photos leave out
inline constexpr LayerMask Portrait = 1U << 2U; // seen only by a camera that asks for it
inline constexpr LayerMask World = Default | Markers;

/// Layers to be picked on.
inline constexpr LayerMask Clickable = 1U << 8U;
inline constexpr LayerMask Items = 1U << 9U;
inline constexpr LayerMask Furniture = 1U << 10U;

inline constexpr LayerMask All = ~None;

} // namespace Layers

} // namespace gleanwick
