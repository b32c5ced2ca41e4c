/*
 * Keeps one line of text with its caret and selection, and sends every change of the text through
 * Insert. SetText selects everything and inserts over it, and Erase selects a step and inserts
 * nothing. The selection lies between `mark` and `caret`, in either order. Insert sets `refusedAt`
 * when it has to cut something, and moving the caret or selecting everything clears it.
 */
#include "engine/canvas/line_editor.h"

#include "engine/base/utf8.h"
#include "engine/text/outside_text.h"

namespace gleanwick {

void LineEditor::SetText(std::string_view value) {
    if (value == text) return;
    // The value may be a view into `text` itself, which Insert erases before it reads what was
    // typed.
    const std::string copy(value);
    SelectAll();
    Insert(copy);
}

void LineEditor::Insert(std::string_view typed) {
    const size_t start = SelectionStart();
    // Has to be read before `refusedAt` is cleared and the selection erased.
    const bool followsRefused = caret == mark && start == refusedAt;
    refusedAt = std::string::npos;
    text.erase(start, SelectionEnd() - start);
    std::string accepted = OutsideText::WithoutControls(typed);
    // Counted after the control characters are gone, so leaving those out does not count as a
    // refusal.
    const size_t wanted = accepted.size();
    if (followsRefused && !accepted.empty()) {
        // A vowel sign, virama, skin tone or joiner typed after a refused letter would stack onto the letter before.
        const std::string joined = text.substr(0, start) + accepted;
        // After a one-byte letter, a two-byte accent and then "x" start at 1, inside the letter's
        // grapheme. The next one begins at 3, so two bytes go and the "x" stays.
        const size_t letter =
            Utf8::GraphemeStartByte(joined, start) == start ? start : Utf8::NextGrapheme(joined, start);
        accepted.erase(0, letter - start);
    }
    if (graphemeLimit > 0) {
        // A mark joins the letter before it, so what fits is counted in the whole text.
        const auto limit = static_cast<size_t>(graphemeLimit);
        const size_t byteLimit = limit * Utf8::GraphemeBytes;
        const auto fits = [&](std::string_view part) {
            const size_t bytes = text.size() + part.size();
            return bytes <= byteLimit &&
                   Utf8::Graphemes(text.substr(0, start) + std::string(part) + text.substr(start)) <= limit;
        };
        std::string_view part = Utf8::LeftGraphemes(accepted, limit, byteLimit);
        // Drops whole graphemes from the end, so that no letter is cut in half.
        while (!part.empty() && !fits(part)) {
            part = part.substr(0, Utf8::PreviousGrapheme(part, part.size()));
        }
        accepted.resize(part.size());
    }
    text.insert(start, accepted);
    caret = mark = start + accepted.size();
    if (accepted.size() < wanted) refusedAt = caret;
}

void LineEditor::Erase(bool forwards, Step step) {
    // Moving only the caret selects the step; at the end of the text the selection stays empty and
    // nothing is removed.
    if (caret == mark) caret = After(forwards, step);
    Insert({});
}

void LineEditor::Move(bool forwards, Step step, bool extendsSelection) {
    // With a selection, a plain character step goes to the selection's edge and no further.
    const bool onlyCollapses = caret != mark && !extendsSelection && step == Step::Character;
    const size_t edge = forwards ? SelectionEnd() : SelectionStart();
    MoveTo(onlyCollapses ? edge : After(forwards, step), extendsSelection);
}

void LineEditor::MoveTo(size_t place, bool extendsSelection) {
    refusedAt = std::string::npos;
    // A place inside a grapheme goes back to its start, which keeps the caret between whole
    // letters.
    caret = Utf8::GraphemeStartByte(text, place);
    if (!extendsSelection) mark = caret;
}

void LineEditor::SelectAll() {
    refusedAt = std::string::npos;
    mark = 0;
    caret = text.size();
}

size_t LineEditor::Neighbour(size_t place, bool forwards) const {
    return forwards ? Utf8::NextGrapheme(text, place) : Utf8::PreviousGrapheme(text, place);
}

size_t LineEditor::After(bool forwards, Step step) const {
    const size_t end = forwards ? text.size() : 0;
    if (step == Step::Line) return end;
    if (step == Step::Character) return Neighbour(caret, forwards);
    size_t place = caret;
    // Passes the blanks first, then the word: in "ab  cd" a step forwards from 2 skips to 4 and
    // ends at 6. Going backwards it looks at the byte before `place`, and the check against `end`
    // keeps that index from falling below 0.
    for (const bool overBlanks : {true, false}) {
        while (place != end && (text[forwards ? place : place - 1] == ' ') == overBlanks) {
            place = Neighbour(place, forwards);
        }
    }
    return place;
}

} // namespace gleanwick
