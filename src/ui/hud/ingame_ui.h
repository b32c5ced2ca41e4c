#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

class Element;
class Text;
class TimeUI;
class Widget;

/// The HUD: the clock panel, the shop's name, the balances, and the buttons to the screens with their marks for news.
class IngameUI : public BrinBehaviour {
public:
    /// Opens the phone on the requests while a new one waits, else on the boxes.
    void OpenPhone();
    /// Opens the furniture shop, on the first category with new furniture while the mark for it is lit.
    void OpenShop();
    /// Opens the pinboard on the calendar, where the new event waits.
    void OpenCalendar();

    Handle<TimeUI> timeUI;
    Handle<Text> shopNameText;
    Handle<Element> topButtons;
    /// The column of buttons to the screens, at the bottom right.
    Handle<SceneObject> screenButtons;
    /// What a phone has no room for.
    std::vector<Handle<SceneObject>> extras;

protected:
    void OnAttach() override;
    void Update() override;

private:
    Widget Extra(Widget widget);
    Widget Captioned(Widget button, std::string term);
    Widget TopBar();
    Widget ScreenButtons();
    /// Whether the closed shop keeps the screen shut, which the note of the term then says.
    bool RefusedTonight(std::string_view term);
    /// A click on a button to a screen: refused by the closed shop, else it opens.
    std::function<void()> UnlessShut(std::string term, std::function<void()> open);

    Handle<SceneObject> newRequestIndicator;
    Handle<SceneObject> newFurnitureIndicator;
    Handle<SceneObject> newEventIndicator;
    /// Says that customers wait while something is carried.
    Handle<SceneObject> handsFullNote;
    float handsFullSeconds = 0;
    /// Says that nothing is for sale while the shop is open, and where the goods wait.
    Handle<SceneObject> bareShelvesNote;
    float bareShelvesSeconds = 0;
    /// Says, for a moment after a click, that the closed shop opens that screen only in the morning.
    Handle<SceneObject> shutUntilMorningNote;
    float shutUntilMorningSeconds = 0;
};

} // namespace gleanwick
