#pragma once

#include "engine/base/math.h"

#include <memory>

namespace gleanwick {

class FontFace;
class Texture;

/// A glyph drawn for one size on screen.
struct CachedGlyph {
    std::shared_ptr<const Texture> page; ///< None for a glyph without ink.
    Rect texels;
    Rect place;            ///< In pixels from the pen, y up.
    bool isColour = false; ///< Its texels have their own colours, which only the opacity of the text changes.
};

/// Glyphs are drawn for each size at which they show, so text is sharp on any screen.
namespace GlyphCache {

/// A glyph can start at this many places within a pixel, which keeps the spacing of small text even.
inline constexpr int SubpixelSteps = 3;

/// The answer holds until the next call.
const CachedGlyph& Get(FontFace& face, uint32_t glyph, float pixelSize, int subpixel, float outline);

} // namespace GlyphCache

} // namespace gleanwick
