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

class Text;

/// Beside a text: its size, the range it may shrink and grow in, and its spacing in the phone layout. Spacing is in
/// hundredths of an em.
class ChangeFontSizeOnMobile : public Component {
public:
    float mobileFontSize = 24;
    float minMobileFontSize = 24;
    float maxMobileFontSize = 24;
    float characterSpacing = 0;
    float lineSpacing = 0;
    float wordSpacing = 0;
    float lineSpacingAdjustment = 0;
    float paragraphSpacing = 0;
    Handle<Text> textElement;

    ChangeFontSizeOnMobile() = default;
    /// The text's values, with its size and the range that it shrinks in scaled to `size`.
    ChangeFontSizeOnMobile(const Text& text, float size);

    /// Starts from what the text has now.
    void CopyFrom(const Text& text);

protected:
    void OnAttach() override;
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
