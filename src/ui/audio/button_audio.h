#pragma once

#include "engine/audio/sound_event.h"
#include "engine/scene/component.h"
#include "ui/audio/play_click_audio.h"

namespace gleanwick {

/// Gives the button on its object its click, hover and gamepad-selection sounds.
class ButtonAudio : public Component, public IPlayClickAudio {
public:
    /// Use the two events below, which may be empty, in place of the audio manager's.
    bool overrideEvents = false;
    SoundEvent hoverSelectSFX;
    SoundEvent clickSFX;

    void PlayClick() override;
    void PlayHover() const;
    /// The hover sound, but only with a gamepad: a pointer has played it already on its way in.
    void OnSelect() const;

protected:
    void Awake() override;

private:
    void OnElementSelected() const;

    bool hasSelectEvent = false;
};

/// A sound for any element: when a gamepad selects it, and whenever `Play` is called.
class PlayAudio : public Component {
public:
    SoundEvent sfxEvent;

    void Play() const;

protected:
    void Awake() override;
};

} // namespace gleanwick
