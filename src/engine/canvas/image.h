#pragma once

#include "engine/assets/sprite.h"
#include "engine/canvas/graphic.h"
#include "engine/render/material.h"

namespace gleanwick {

enum class ImageFit {
    Contain,   ///< The whole page, as large as fits.
    Painted,   ///< The same for the part that has paint on it: for world art, whose pages have wide margins.
    Cover,     ///< Fills the rectangle and is cut off at its edges.
    Stretch,   ///< Fills the rectangle and loses its proportions.
    NineSlice, ///< Fills it, and the rim keeps its size.
};

/// The way in which `fillAmount` uncovers a picture.
enum class ImageFill { LeftToRight, BottomToTop, Clockwise };

/// A picture on a canvas. Without a size of its own the element takes the picture's.
class Image : public Graphic {
public:
    Color color;
    Material material;
    ImageFit fit = ImageFit::Contain;
    /// The largest number of canvas units per pixel of the art, so that small things stay smaller than large ones.
    float maxScale = Infinity;
    ImageFill fill = ImageFill::LeftToRight;
    float fillAmount = 1;

    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite; }
    /// The empty sprite shows nothing.
    void SetSprite(Sprite value);
    void SetSprite(Sprite value, Material newMaterial);

    Widths MeasureWidths() const override;
    float MeasureHeight(float width) const override;
    void Draw(Painter& painter, const Rect& area, const Rect& content) override;

private:
    Rect ShownPart() const;
    Rect PlaceIn(const Rect& room) const;

    Sprite sprite;
};

} // namespace gleanwick
