/*
 * Fits canvases and texts to the screen. The canvas helper chooses its match when attached and
 * again on each resize, while the two mobile components write their stored values whenever they
 * are enabled. A text's values can be set by hand or copied from a text first.
 */
#include "ui/controls/screen_fit.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

constexpr float NarrowestWideScreen = 1.61f;

} // namespace

float CanvasScalerHelper::MatchFor(Vec2i screenSize) {
    const Vec2 size = screenSize.ToVec2();
    // 1024 x 768 is 1.33 wide, so it answers 0 and follows the width; 1920 x 1080 is 1.78 and
    // answers 1. A height of 0 also answers 1, without dividing.
    return size.y > 0 && size.x / size.y < NarrowestWideScreen ? 0 : 1;
}

void CanvasScalerHelper::OnAttach() {
    const auto match = [this] { Object().Get<Canvas>()->matchWidthOrHeight = MatchFor(Screen::Size()); };
    Screen::OnResized().Add(this, match);
    match();
}

void ChangeFontSizeOnMobile::OnAttach() {
    // A text set beforehand is kept.
    if (!textElement) textElement = Object().Get<Text>();
}

ChangeFontSizeOnMobile::ChangeFontSizeOnMobile(const Text& text, float size) {
    CopyFrom(text);
    // The range is scaled from the copied values, so CopyFrom comes first. A text of 20 with a
    // range of 10 to 30, asked for 30, gets 15 to 45. Spacing is relative to the font size and
    // needs no scaling.
    const float scale = size / text.FontSize();
    mobileFontSize = size;
    minMobileFontSize *= scale;
    maxMobileFontSize *= scale;
}

void ChangeFontSizeOnMobile::CopyFrom(const Text& text) {
    mobileFontSize = text.FontSize();
    minMobileFontSize = text.SmallestSize();
    maxMobileFontSize = text.LargestSize();
    characterSpacing = text.Spacing().character;
    lineSpacing = text.Spacing().line;
    wordSpacing = text.Spacing().word;
    lineSpacingAdjustment = text.lineSpacingAdjustment;
    paragraphSpacing = text.Spacing().paragraph;
}

void ChangeFontSizeOnMobile::OnEnable() {
    Text& text = *textElement;
    text.SetFontSize(mobileFontSize);
    text.SetSizeRange(minMobileFontSize, maxMobileFontSize);
    text.SetSpacing(
        {.character = characterSpacing, .word = wordSpacing, .line = lineSpacing, .paragraph = paragraphSpacing});
    text.lineSpacingAdjustment = lineSpacingAdjustment;
}

void ChangeScaleOnMobile::OnEnable() {
    Object().SetLocalScale({mobileScale, mobileScale});
}

} // namespace gleanwick
