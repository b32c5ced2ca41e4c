/*
 * Wraps the given widget in a drawn device body, with a narrow column on the left, the cream
 * screen in the middle and one round button on the right.
 */
#include "ui/screens/phone.h"

#include "input/touch/device_layout.h"
#include "input/touch/handheld_helpers.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

Widget Phone(Widget content) {
    const auto dot = [](float width, float height) {
        // Fully rounded ends turn equal sides into a circle, and 14 by 110 into a slim bar.
        return Stack().Size(width, height).OnPlate(Palette::Lighter(Palette::Plum, 0.3f), PlateShape::Pill());
    };
    // Two rows of buttons are taller for fingers.
    const float height = IsHandheld() ? 836 : 780;
    return Row(Column(dot(18, 18), dot(14, 110)).Centered().Width(44),
               content.Padding(24).Size(1300, height).OnPlate(Palette::Cream, {.radius = 30, .lip = 0}),
               Column(dot(44, 44)).Centered().Width(60))
        .Gap(10)
        .Padding({10, 22, 10, 22})
        .OnPlate(Palette::Plum, {.radius = 60, .lip = 12})
        .Add<FingerSized>(FingerSized::InTallWindow)
        .BlocksPointer();
}

} // namespace gleanwick
