#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace gleanwick {

class Widget;
struct StoryLine;

/// The lines of a conversation as a chat: the player's on the right, everybody else's on the left.
namespace TextBox {

Widget Of(const StoryLine& line);
/// On the player's side, whoever speaks it.
Widget AsPlayer(const StoryLine& line);

} // namespace TextBox

/// Offers the player two lines to choose from.
class OptionTextBox : public Component {
public:
    OptionTextBox(const StoryLine& first, const StoryLine& second) : line1(first), line2(second) {}

    Event<const StoryLine&> onOptionSelected;

private:
    void OnAttach() override;
    Widget Option(std::string name, const StoryLine& line);

    const StoryLine& line1;
    const StoryLine& line2;
};

} // namespace gleanwick
