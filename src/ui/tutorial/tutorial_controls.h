#pragma once

#include "engine/assets/sprite.h"
#include "ui/tutorial/tutorial_step.h"

#include <string>
#include <vector>

namespace gleanwick {

class Members;
class Widget;

/// A glyph and a few words. The glyph is that of an input action, or a fixed picture, or there is none.
struct TutorialPrompt {
    void Describe(Members& members);

    std::string action;
    Sprite picture;
    std::string text;
};

/// How a step is done on each device.
struct TutorialControls {
    /// The line under a hint of those steps. It follows the device in use.
    Widget Line(const TutorialSteps& steps) const;
    void Describe(Members& members);

    std::vector<TutorialPrompt> mouse;
    std::vector<TutorialPrompt> gamepad;
    /// Empty where a tap is all it takes.
    std::vector<TutorialPrompt> touch;
};

} // namespace gleanwick
