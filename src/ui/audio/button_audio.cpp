/*
 * Connects the events of the control on the same object to its sounds. `Awake` adds the listeners,
 * and the play methods choose between the component's own events and the manager's shared ones at
 * each call, so `overrideEvents` can change at any time.
 */
#include "ui/audio/button_audio.h"

#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/brindlewood_button.h"

namespace gleanwick {

void ButtonAudio::Awake() {
    if (Element* element = Object().Get<Element>()) {
        // A finger does not hover, so its touch brings no hover sound before the click.
        element->Events().onEnter.Add(this, [this](const PointerEvent& pointer) {
            if (!pointer.isFinger) PlayHover();
        });
        element->Events().onSelect.Add(this, &ButtonAudio::OnElementSelected);
    }
    if (PushButton* button = Object().Get<PushButton>()) button->onClick.Add(this, &ButtonAudio::PlayClick);
    if (BrindlewoodButton* button = Object().Get<BrindlewoodButton>()) {
        button->onSelectEvent.Add(this, &ButtonAudio::OnSelect);
        // Such a button reports selection through both events; the flag makes `OnElementSelected`
        // step aside, so one selection asks for one sound.
        hasSelectEvent = true;
    }
}

void ButtonAudio::PlayClick() {
    if (overrideEvents) {
        AudioExtensions::PlayOnce(clickSFX);
    } else {
        AudioManager::ClickSound();
    }
}

void ButtonAudio::PlayHover() const {
    if (overrideEvents) {
        AudioExtensions::PlayOnce(hoverSelectSFX);
    } else {
        AudioManager::HoverOrSelectSound();
    }
}

void ButtonAudio::OnSelect() const {
    if (BrinInput::IsGamePad()) PlayHover();
}

void ButtonAudio::OnElementSelected() const {
    if (!hasSelectEvent) OnSelect();
}

void PlayAudio::Awake() {
    if (Element* element = Object().Get<Element>()) {
        element->Events().onSelect.Add(this, [this] {
            // Selection by other devices stays silent; direct calls of `Play` are not limited in
            // this way.
            if (BrinInput::IsGamePad()) Play();
        });
    }
}

void PlayAudio::Play() const {
    AudioExtensions::PlayOnce(sfxEvent);
}

} // namespace gleanwick
