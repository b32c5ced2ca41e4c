#pragma once

#include "engine/base/math.h"

#include <memory>
#include <span>

namespace gleanwick {

struct ColorSwap;

/// How a sprite is shown, in the world and on the canvas alike. A small value; the default changes nothing.
struct Material {
    static constexpr int MaxColorPairs = 8;
    static constexpr float DefaultOutlineWidth = 3;

    std::shared_ptr<const ColorSwap> colorSwap;
    /// A line around the silhouette; none while its alpha is 0. The width is in SVG pixels.
    Color outlineColor{1, 1, 1, 0};
    float outlineWidth = DefaultOutlineWidth;
    /// 0 is grey. Each distinct value of these two is prepared once per sprite, so do not animate them.
    float saturation = 1;
    /// 1 is plain white.
    float whiteness = 0;

    /// A copy that replaces `sources` by `targets`, paired by position. Pairs beyond the eighth are dropped, and a
    /// source that the picture does not declare as a key does nothing.
    [[nodiscard]] Material WithColors(std::span<const Color> sources, std::span<const Color> targets) const;
    [[nodiscard]] Material WithOutline(Color color, float width = DefaultOutlineWidth) const;

    bool HasOutline() const { return outlineColor.a > 0; }
    bool operator==(const Material& other) const;
};

} // namespace gleanwick
