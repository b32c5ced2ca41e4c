#pragma once

#include "engine/scene/component.h"
#include "ui/controls/widget.h"

namespace gleanwick {

class BrindlewoodButton;
class CharacterCreatorUI;
class LookImage;
class NpcVisualDefinition;
struct LookView;

/// What a tab of the character creator shows: a choice of pictures above a row of colours. While it is open it
/// follows every change of the look.
class CreatorPanel : public Component {
public:
    explicit CreatorPanel(CharacterCreatorUI* owner);

    /// Redraws the pictures and marks what the look has chosen.
    virtual void Refresh() = 0;
    /// Clicks the colour that many places on, wrapping around. With none chosen it counts from the first.
    void StepColor(int step);

protected:
    /// A button that shows the look as it would be with one choice changed.
    struct Choice {
        Handle<BrindlewoodButton> button;
        Handle<LookImage> picture;
    };

    static Widget ChoiceTile(std::string name, const LookView& view, Choice& choice);
    /// Starts hidden.
    Widget ColorRow();
    /// Replaces the colours; `choose` gets the place of the one that is clicked.
    void ShowColors(const std::vector<Color>& colors, const std::function<void(int)>& choose);
    /// -1 for none.
    void MarkColor(int place);
    NpcVisualDefinition& Look() const;

    CharacterCreatorUI& creator;

private:
    struct Swatch {
        Handle<BrindlewoodButton> button;
        Handle<SceneObject> tick;
    };

    Handle<SceneObject> colorsMainContainer;
    Handle<SceneObject> colorsContainer;
    Handle<SceneObject> previousColorGlyph;
    Handle<SceneObject> nextColorGlyph;
    std::vector<Swatch> colorButtons;
    int currentColorIndex = -1;
};

/// The room for the choices of a tab. A handheld needs more, for a row of colours that a finger can hit.
Vec2 WardrobeSize();

/// The glyph of an action that only a gamepad has.
Widget GamepadHint(std::string action);

} // namespace gleanwick
