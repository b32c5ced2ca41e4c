#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace gleanwick {

class ItemBox;
class Locale;
class Plate;
class Text;

/// The phone's right half: who offers the chosen box, what is in it, and the button that buys it.
class BoxDetails : public Component {
public:
    Event<> onBuy;

    void Show(const ItemBox& box);

private:
    void OnAttach() override;

    void ShowItems(const ItemBox& box);

    Handle<Plate> infoPanel;
    Handle<SceneObject> picture;
    Handle<Locale> boxNameText;
    Handle<Locale> boxMessageText;
    Handle<SceneObject> tagHolder;
    Handle<SceneObject> boxItemPreviews;
    Handle<Text> moneyText;
    Handle<Locale> buybutton;
};

} // namespace gleanwick
