/*
 * Holds the sounds and the small widgets that the pinboard's pages have in common. Each sound
 * function plays one fixed effect, so pages name the occasion and not the asset. The widget
 * functions only describe a part; the caller adds handlers and places it.
 */
#include "ui/screens/pinboard/pinboard_parts.h"

#include "input/touch/handheld_helpers.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {
namespace {

// The pinboard's sound set, which its pages share.
constexpr const char* openSfx = "pinboard/open";
constexpr const char* closeSfx = "pinboard/close";
constexpr const char* selectForwardSfx = "pinboard/forward";
constexpr const char* backSfx = "pinboard/back";
constexpr const char* eventGrabSx = "pinboard/event_grab";
constexpr const char* eventScheduleSfx = "pinboard/event_schedule";
constexpr const char* eventRemoveSfx = "pinboard/event_remove";

} // namespace

void PinboardUISounds::Opened() {
    AudioExtensions::PlayOnce(openSfx);
}

void PinboardUISounds::Closed() {
    AudioExtensions::PlayOnce(closeSfx);
}

// For moving to a page or opening the album, while Opened and Closed belong to the whole screen.
void PinboardUISounds::OpenPinboardMainMenuElement() {
    AudioExtensions::PlayOnce(selectForwardSfx);
}

void PinboardUISounds::ClosePinboardMainMenuElement() {
    AudioExtensions::PlayOnce(backSfx);
}

// Also played when a card is clicked to choose its event, without any drag.
void PinboardUISounds::StartDragOfEvent() {
    AudioExtensions::PlayOnce(eventGrabSx);
}

void PinboardUISounds::PlacedEventInCalendar() {
    AudioExtensions::PlayOnce(eventScheduleSfx);
}

void PinboardUISounds::RemoveEvent() {
    AudioExtensions::PlayOnce(eventRemoveSfx);
}

Widget Pin() {
    return Icon("ui/pinboard/pin", 40).Named("Pin").At(Anchors::Top, {0, 18}).MayOverlap();
}

Widget PinnedNote(Widget content, Color paper) {
    // The pin comes second in the stack so that it lies on top of the content.
    return Stack(std::move(content), Pin())
        .Named("Note")
        .OnPlate(paper, {.radius = 10, .lip = 5})
        .Padding(Theme::PanelPadding);
}

Widget PageTitle(std::string icon, std::string term) {
    return Row(Icon(std::move(icon), 50), Title(std::move(term)).FontSize(38))
        .Named("PageTitle")
        .Gap(12)
        .Padding({18, 4, 26, 4})
        .OnPlate(Palette::Cream, {.radius = 10, .lip = 5});
}

// Has no click handler yet, so each page adds its own.
Widget PageBackButton() {
    return IconButton("Back", "ui/back").Add<FingerSized>(FingerSized::InTallWindow).Silent();
}

} // namespace gleanwick
