#pragma once

#include "engine/canvas/theme.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace gleanwick {

class BrindlewoodButton;
class ItemBox;
class Widget;

/// The ground of whatever a story character has sent.
inline constexpr Color StoryPanelColor = Palette::Lighter(Palette::Rose, 0.65f);

/// One offer in the phone's list.
class BoxMessage : public Component {
public:
    std::shared_ptr<ItemBox> itemBox;
    Handle<BrindlewoodButton> button;

    explicit BoxMessage(std::shared_ptr<ItemBox> offer) : itemBox(std::move(offer)) {}

    void Select();
    void Deselect();

private:
    void OnAttach() override;
};

/// The box with its lid on.
Widget BoxPicture(const ItemBox& box, float size);
/// Its price, or a dash when there is nothing to pay.
std::string PriceLabel(const ItemBox& box);
/// A price that the till does not cover shows in the warning colour, as the furniture shop's do.
Color PriceColor(const ItemBox& box);

} // namespace gleanwick
