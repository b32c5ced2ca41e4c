#pragma once

#include "engine/canvas/selectable.h"

namespace gleanwick {

/// An on/off switch, drawn at the right of its element. Children, such as a label, take the rest and can be clicked.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }

    void OnSubmit() override;
    float MeasureHeight(float width) const override;
    Insets ContentInsets() const override;
    void Draw(Painter& painter, const Rect& area, const Rect& content) override;

protected:
    bool DrawsOwnStates() const override { return true; }
    void DrawFocus(const Painter& painter, const Rect& area, float strength) const override;
    void OnAttach() override;

private:
    bool isOn = false;
    Glide knob;
};

} // namespace gleanwick
