#pragma once

#include <string>
#include <string_view>

namespace gleanwick {

/// The text, caret and selection of one line of input. Places are byte offsets, always between whole graphemes, so
/// that the caret steps over a flag or a syllable with its marks as over one letter.
class LineEditor {
public:
    enum class Step { Character, Word, Line };

    /// In graphemes, the letters that the player sees; 0 or less is no limit. The text also keeps to
    /// `Utf8::GraphemeBytes` bytes for each.
    int graphemeLimit = 0;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    size_t Caret() const { return caret; }
    size_t SelectionStart() const { return std::min(caret, mark); }
    size_t SelectionEnd() const { return std::max(caret, mark); }
    std::string Selection() const { return text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// Replaces the selection with as much as the limit allows, counted in what the text becomes. Control characters
    /// are left out, and so is what would join a letter that the limit refused just before.
    void Insert(std::string_view typed);
    /// Removes the selection, or else one step from the caret.
    void Erase(bool forwards, Step step);
    void Move(bool forwards, Step step, bool extendsSelection);
    void MoveTo(size_t place, bool extendsSelection);
    void SelectAll();

private:
    size_t Neighbour(size_t place, bool forwards) const;
    size_t After(bool forwards, Step step) const;

    std::string text;
    size_t caret = 0;
    size_t mark = 0;
    /// Where a letter was refused at the limit: the marks and joiners typed next there are its own, and go with it.
    size_t refusedAt = std::string::npos;
};

} // namespace gleanwick
