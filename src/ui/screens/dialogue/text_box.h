#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace gleanwick {

class Selectable;
class Widget;
struct StoryLine;

/// The lines of a conversation as a chat: the player's on the right, everybody else's on the left.
namespace TextBox {

Widget Of(const StoryLine& line);
/// On the player's side, whoever speaks it.
Widget AsPlayer(const StoryLine& line);

} // namespace TextBox

/// Offers the player two lines to choose from. Nothing is chosen before both have slid into view.
class OptionTextBox : public Component {
public:
    OptionTextBox(const StoryLine& first, const StoryLine& second, float appearSeconds)
        : line1(first), line2(second), appearSeconds(appearSeconds) {}

    Event<const StoryLine&> onOptionSelected;

    bool IsShown() const;
    /// Selects the first option, or the other one than the selected; chooses nothing.
    void MoveSelection();
    /// Once the pointer has moved, the selection no longer shows: it goes, so that no press chooses it unseen.
    void DropUnseenSelection();

private:
    void OnAttach() override;
    Widget Option(std::string name, const StoryLine& line);
    void Choose(const StoryLine& line);

    const StoryLine& line1;
    const StoryLine& line2;
    float appearSeconds;
    double shownAt = 0;
    Handle<Selectable> option1;
    Handle<Selectable> option2;
};

} // namespace gleanwick
