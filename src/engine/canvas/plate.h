#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/theme.h"

namespace gleanwick {

struct PlateShape {
    float radius = Theme::PanelRadius;
    float outline = Theme::Outline;
    /// The height of the darker edge below the face. A pressed control sinks into it.
    float lip = Theme::PanelLip;
    /// Square and without an edge at the bottom, like a tab that stands on a panel.
    bool isOpenBelow = false;

    static constexpr PlateShape Panel() { return {}; }
    static constexpr PlateShape Control() { return {Theme::ControlRadius, Theme::Outline, Theme::ControlLip}; }
    static constexpr PlateShape Pill() { return {1000, Theme::Outline, 0}; }
    static constexpr PlateShape Well() { return {16, 2, 0}; }
    static constexpr PlateShape Flat(float radius = 0) { return {radius, 0, 0}; }
};

/// The rounded, outlined ground of panels and controls. On a control it shows hover and press.
class Plate : public Graphic {
public:
    Color color;
    Color outlineColor = Palette::Ink;
    /// Below 1 only that share of the width is painted: a progress bar.
    float fillAmount = 1;

    explicit Plate(Color color = Palette::Cream, PlateShape shape = {}) : color(color), shape(shape) {}

    const PlateShape& Shape() const { return shape; }
    PlateShape& EditShape();

    Insets ContentInsets() const override { return {0, 0, 0, shape.lip}; }
    void Draw(Painter& painter, const Rect& area, const Rect& content) override;

private:
    void DrawLip(const Painter& painter, const Rect& area, float radius) const;

    PlateShape shape;
};

} // namespace gleanwick
