#pragma once

#include <cstddef>
#include <cstdint>

namespace gleanwick {

// Saves hold these by number.

/// The pose in which a person is drawn.
enum class CustomerLookLayerState : int32_t { Normal, Excited, Looking };

enum class NpcBodyType : int32_t { Neutral, Broad, Tall };

enum class NpcSkinTone : int32_t { White, BrownDark, Pale, Pinkish, BrownLight };

/// Whether an outfit is one piece or top and bottom. A layer of type `Any` is worn with both.
enum class VisualSetType : int32_t { Any, FullBody, DividedBody };

inline constexpr size_t NpcBodyTypeCount = 3;
inline constexpr size_t NpcSkinToneCount = 5;

} // namespace gleanwick
