#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Locale;
class Text;
class Widget;

/// The end of the day: its figures and some of what was sold. The next day begins, and is saved, behind it.
class SleepUI : public Component {
public:
    void Open();
    void Close();

    float waitTimePerItem = 0.5f;

protected:
    void OnAttach() override;

private:
    Widget Summary();
    Routine AdvanceDayAndShowSales();

    Handle<SceneObject> screen;
    Handle<Locale> title;
    Handle<Text> customers;
    Handle<Text> itemsold;
    Handle<Text> moneyReceived;
    Handle<SceneObject> container;
    Handle<SceneObject> nothingSold;
    RoutineHandle pictures;
};

} // namespace gleanwick
