#include "ui/screens/pinboard/pinboard_parts.h"

#include "input/touch/handheld_helpers.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {

void PinboardUISounds::Opened() {
    AudioExtensions::PlayOnce("pinboard/open");
}

void PinboardUISounds::Closed() {
    AudioExtensions::PlayOnce("pinboard/close");
}

void PinboardUISounds::OpenPinboardMainMenuElement() {
    AudioExtensions::PlayOnce("pinboard/forward");
}

void PinboardUISounds::ClosePinboardMainMenuElement() {
    AudioExtensions::PlayOnce("pinboard/back");
}

void PinboardUISounds::StartDragOfEvent() {
    AudioExtensions::PlayOnce("pinboard/event_grab");
}

void PinboardUISounds::PlacedEventInCalendar() {
    AudioExtensions::PlayOnce("pinboard/event_schedule");
}

void PinboardUISounds::RemoveEvent() {
    AudioExtensions::PlayOnce("pinboard/event_remove");
}

Widget Pin() {
    return Icon("ui/pinboard/pin", 40).Named("Pin").At(Anchors::Top, {0, 18}).MayOverlap();
}

Widget PinnedNote(Widget content, Color paper) {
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

Widget PageBackButton() {
    return IconButton("Back", "ui/back").Add<FingerSized>(FingerSized::InTallWindow).Silent();
}

} // namespace gleanwick
