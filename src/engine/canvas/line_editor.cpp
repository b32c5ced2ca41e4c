#include "engine/canvas/line_editor.h"

#include "engine/base/utf8.h"

namespace gleanwick {
namespace {

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

void LineEditor::SetText(std::string_view value) {
    if (value == text) return;
    const std::string copy(value);
    SelectAll();
    Insert(copy);
}

void LineEditor::Insert(std::string_view typed) {
    const size_t start = SelectionStart();
    text.erase(start, SelectionEnd() - start);
    size_t length = Utf8::Length(text);
    std::string accepted;
    for (const char32_t character : Utf8::Decode(typed)) {
        if (characterLimit > 0 && length >= static_cast<size_t>(characterLimit)) break;
        if (IsControl(character)) continue;
        Utf8::Append(accepted, character);
        ++length;
    }
    text.insert(start, accepted);
    caret = mark = start + accepted.size();
}

void LineEditor::Erase(bool forwards, Step step) {
    if (caret == mark) caret = After(forwards, step);
    Insert({});
}

void LineEditor::Move(bool forwards, Step step, bool extendsSelection) {
    const bool onlyCollapses = caret != mark && !extendsSelection && step == Step::Character;
    const size_t edge = forwards ? SelectionEnd() : SelectionStart();
    MoveTo(onlyCollapses ? edge : After(forwards, step), extendsSelection);
}

void LineEditor::MoveTo(size_t place, bool extendsSelection) {
    caret = std::min(place, text.size());
    if (!extendsSelection) mark = caret;
}

void LineEditor::SelectAll() {
    mark = 0;
    caret = text.size();
}

size_t LineEditor::Neighbour(size_t place, bool forwards) const {
    if (place == (forwards ? text.size() : 0)) return place;
    do {
        place = forwards ? place + 1 : place - 1;
    } while (place > 0 && place < text.size() && ContinuesCharacter(text[place]));
    return place;
}

size_t LineEditor::After(bool forwards, Step step) const {
    const size_t end = forwards ? text.size() : 0;
    if (step == Step::Line) return end;
    if (step == Step::Character) return Neighbour(caret, forwards);
    size_t place = caret;
    for (const bool overBlanks : {true, false}) {
        while (place != end && (text[forwards ? place : place - 1] == ' ') == overBlanks) {
            place = Neighbour(place, forwards);
        }
    }
    return place;
}

} // namespace gleanwick
