#include "ui/screens/phone.h"

#include "ui/controls/widgets.h"

namespace gleanwick {

Widget Phone(Widget content) {
    const auto dot = [](float width, float height) {
        return Stack().Size(width, height).OnPlate(Palette::Lighter(Palette::Plum, 0.3f), PlateShape::Pill());
    };
    return Row(Column(dot(18, 18), dot(14, 110)).Centered().Width(44),
               content.Padding(24).Size(1300, 780).OnPlate(Palette::Cream, {.radius = 30, .lip = 0}),
               Column(dot(44, 44)).Centered().Width(60))
        .Gap(10)
        .Padding({10, 22, 10, 22})
        .OnPlate(Palette::Plum, {.radius = 60, .lip = 12})
        .BlocksPointer();
}

} // namespace gleanwick
