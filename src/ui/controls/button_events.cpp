/*
 * Turns the hover, click and selection events of an element into sounds and events of its own.
 * Awake does the wiring; after that a handler plays its sound, if one is set and allowed, and then
 * raises its event. With a gamepad, selecting stands in for hovering.
 */
#include "ui/controls/button_events.h"

#include "engine/canvas/push_button.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {

void ButtonEvents::Awake() {
    button = Object().Get<PushButton>();
    if (button) {
        // Outside gamepad mode this handler does nothing, and the element's onClick below plays
        // the click.
        button->onClick.Add(this, [this] {
            if (BrinInput::IsGamePad()) PlayClick();
        });
    }
    ElementEvents& events = Element::Of(Object()).Events();
    events.onEnter.Add(this, &ButtonEvents::Enter);
    events.onExit.Add(this, &ButtonEvents::Exit);
    events.onClick.Add(this, &ButtonEvents::PlayClick);
    events.onSelect.Add(this, [this] {
        if (BrinInput::IsGamePad()) useClickSfxWhenSelectedWithGamepad ? PlayClick() : Enter();
    });
    events.onDeselect.Add(this, [this] {
        if (BrinInput::IsGamePad()) Exit();
    });
}

void ButtonEvents::PlayClick() {
    // Without a button there is nothing to be disabled, so the sound plays.
    if (!button || button->interactable) Play(clickSfx);
    clickEvent.Raise();
}

void ButtonEvents::Enter() {
    Play(enterSfx);
    enterEvent.Raise();
}

void ButtonEvents::Exit() {
    Play(exitSfx);
    exitEvent.Raise();
}

void ButtonEvents::Play(const SoundEvent& sound) const {
    if (!sound.IsNull()) AudioExtensions::PlayOnce(sound, ignoreLoadScreenBlock);
}

} // namespace gleanwick
