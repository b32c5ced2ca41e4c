#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace gleanwick {

/// Beside a canvas: scales it with the width of a narrow screen and with the height of a wide one.
class CanvasScalerHelper : public Component {
public:
    static float MatchFor(Vec2i screenSize);

protected:
    void OnAttach() override;
};

/// Beside a text: the size that it has in the phone layout.
class ChangeFontSizeOnMobile : public Component {
public:
    float mobileFontSize;

    explicit ChangeFontSizeOnMobile(float size = 24) : mobileFontSize(size) {}

protected:
    void OnEnable() override;
};

/// The scale that its object has in the phone layout.
class ChangeScaleOnMobile : public Component {
public:
    float mobileScale;

    explicit ChangeScaleOnMobile(float scale = 1) : mobileScale(scale) {}

protected:
    void OnEnable() override;
};

} // namespace gleanwick
