#pragma once

#include "engine/audio/sound_event.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/audio/play_click_audio.h"

namespace gleanwick {

class PushButton;

/// Sounds and events of its own for a button or any other target of the pointer.
class ButtonEvents : public Component, public IPlayClickAudio {
public:
    SoundEvent enterSfx;
    SoundEvent exitSfx;
    SoundEvent clickSfx;
    bool ignoreLoadScreenBlock = false;
    bool useClickSfxWhenSelectedWithGamepad = false;

    Event<> enterEvent;
    Event<> exitEvent;
    /// Raised on a disabled button too, so bind no game logic to it.
    Event<> clickEvent;

    void PlayClick() override;

protected:
    void Awake() override;

private:
    void Enter();
    void Exit();
    void Play(const SoundEvent& sound) const;

    Handle<PushButton> button;
};

} // namespace gleanwick
