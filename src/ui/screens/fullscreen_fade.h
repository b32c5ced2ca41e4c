#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/easing.h"
#include "engine/canvas/theme.h"

#include <functional>
#include <string>

namespace gleanwick {

class Element;
class Locale;
class Plate;

struct FadeStyle {
    EasingMode easingMode = EasingMode::EaseIn;
    /// At the clear end and at the covered end.
    Color startColor = Palette::Ink.WithAlpha(0);
    Color fullscreenColor = Palette::Ink;
    float fadeDuration = 1;
    /// Seconds at full colour, when fading in and out.
    float waitTime = 1;
};

/// Fades the whole screen to a colour and back, with a line of text if one is given, and holds the game meanwhile.
/// The text is a term, or else shown as it is.
class FullscreenFade : public BrinBehaviour {
public:
    using Callback = std::function<void()>;

    /// `onBlack` is called in the middle. A later fade replaces this one, callbacks included.
    void FadeInAndOut(const std::string& text, Callback onDone, Callback onBlack = {}, const FadeStyle& fadeStyle = {});
    /// Stays covered until `FadeOut`.
    void FadeIn(const FadeStyle& fadeStyle = {}, const std::string& text = {});
    void FadeOut();

    void SceneAwake() override;

    bool isFading = false;

protected:
    void OnAttach() override;

private:
    void Begin(const FadeStyle& fadeStyle, const std::string& text);
    Routine Sequence(Callback onDone, Callback onBlack);
    Routine Fade(float from, float to);
    Routine Uncover();
    void Cover(float amount);

    FadeStyle style;
    RoutineHandle plainFade;
    Handle<Element> group;
    Handle<Plate> image;
    Handle<Locale> locale;
};

/// Keeps the screen covered for as long as its object is active.
class ScreenFadeOnActive : public Component {
public:
    Color fadeToColor = Color::Black();
    float fadeDuration = 0.5f;
    EasingMode easingMode = EasingMode::EaseInOut;
    std::string LocaleToShow;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gleanwick
