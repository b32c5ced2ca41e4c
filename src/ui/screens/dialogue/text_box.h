#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>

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

/// Offers the player two lines to choose from. Only a press that begins once both are in view chooses, whatever the
/// device: one that began while they slid in, even if it ends later, was meant for the line before.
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
    void Update() override;
    Widget Option(std::string name, const StoryLine& line);
    void Choose(const StoryLine& line);

    const StoryLine& line1;
    const StoryLine& line2;
    float appearSeconds;
    double shownAt = 0;
    /// The first frame that shows both in place; a press in it began before the player could see them.
    std::optional<std::int64_t> shownInFrame;
    /// Where a pointer went down on an answer: its click comes only when it is lifted.
    std::optional<std::int64_t> pointerDownInFrame;
    Handle<Selectable> option1;
    Handle<Selectable> option2;
};

} // namespace gleanwick
