#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace gleanwick {

class Element;
class Locale;

/// Marks a picture that tells something, as a progress bar does: a hover note leaves it in sight, as it leaves texts
/// and controls.
class KeptClearOfNotes : public Component {};

/// A line that says what a control does or gives, shown above it while the pointer rests on it or the gamepad has it
/// selected. It stands on a canvas of its own, so that no scroll view or panel cuts it off.
class HoverNote : public Component {
public:
    /// A term, which may have parameters.
    explicit HoverNote(std::string term) : term(std::move(term)) {}

    /// Off, it is not shown.
    bool isOn = true;

    /// Gives the term its parameters each time the note shows, in the language of the moment.
    std::function<void(Locale& text)> beforeShowing;

    bool IsShown() const;

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    void Show();
    void Hide();

    std::string term;
    Handle<Element> note;
    Handle<Locale> text;
};

} // namespace gleanwick
