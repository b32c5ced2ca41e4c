#pragma once

#include "engine/canvas/selectable.h"

namespace gleanwick {

/// A value in a range, set by dragging a knob or with left and right. Its first child, if anchored, rides on the knob.
class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Wide enough for a text, when one rides on it.
    float knobWidth = 40;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnMove(NavDirection direction) override;
    Widths MeasureWidths() const override { return {200, 340}; }
    float MeasureHeight(float width) const override;
    void Draw(Painter& painter, const Rect& area, const Rect& content) override;

protected:
    /// Whether a press moves the knob there, before any drag.
    virtual bool JumpsToPress() const { return true; }
    bool DrawsOwnStates() const override { return true; }
    void DrawFocus(const Painter& painter, const Rect& area, float strength) const override;
    void OnAttach() override;

private:
    void FollowPointer(PointerEvent& pointer);
    Rect KnobRect(const Rect& area) const;

    float value = 0;
};

} // namespace gleanwick
