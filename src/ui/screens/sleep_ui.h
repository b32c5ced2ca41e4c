#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class Item;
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
    /// What was sold on the ended day, as many as are shown.
    std::vector<Item*> AdvanceDay();

    Handle<SceneObject> screen;
    Handle<Locale> title;
    Handle<Text> customers;
    Handle<Text> itemsold;
    Handle<Text> moneyReceived;
    Handle<SceneObject> container;
    Handle<SceneObject> nothingSold;
    RoutineHandle pictures;
    bool isOpen = false;
    /// Whether the day has advanced since the screen opened.
    bool dayIsAdvanced = false;
};

} // namespace gleanwick
