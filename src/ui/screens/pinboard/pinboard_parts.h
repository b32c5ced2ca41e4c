#pragma once

// What the pinboard's pages share.

#include "ui/controls/widgets.h"

namespace gleanwick {

namespace PinboardUISounds {

void Opened();
void Closed();
void OpenPinboardMainMenuElement();
void ClosePinboardMainMenuElement();
void StartDragOfEvent();
void PlacedEventInCalendar();
void RemoveEvent();

} // namespace PinboardUISounds

/// A sheet of paper with a pin in it.
Widget PinnedNote(Widget content, Color paper = Palette::Cream);
/// Sticks into the top edge of the widget that it is added to with `With`.
Widget Pin();
/// A page's name on a strip of paper.
Widget PageTitle(std::string icon, std::string term);
/// Named "Back". It leaves the sound to the page.
Widget PageBackButton();

} // namespace gleanwick
