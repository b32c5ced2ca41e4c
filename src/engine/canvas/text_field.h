#pragma once

#include "engine/canvas/line_editor.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/theme.h"
#include "engine/text/text_block.h"

namespace gleanwick {

/// One line of typed text, always shown literally. A click or a submit starts the typing; Enter, Escape or selecting
/// something else ends it.
class TextField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    float fontSize = Theme::TextSize;
    bool isCentered = false;
    /// For a secret: it shows stars and cannot be copied.
    bool isMasked = false;

    const std::string& GetText() const { return editor.GetText(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// In graphemes, as `LineEditor::graphemeLimit`; 0 or less is no limit.
    void SetGraphemeLimit(int limit) { editor.graphemeLimit = limit; }
    void SetFont(Font font);

    /// The field that is being typed in, or null.
    static TextField* Typing();
    void ActivateInputField();
    void DeactivateInputField();
    /// Takes this frame's keys. The canvas calls it.
    void ReadKeys();

    void OnSubmit() override;
    void OnDeselect() override { DeactivateInputField(); }
    Widths MeasureWidths() const override { return {40, 300}; }
    float MeasureHeight(float /*width*/) const override { return fontSize * ShapedText::LineHeight; }
    void Arrange(const Rect& content) override { room = content; }
    void Draw(Painter& painter, const Rect& area, const Rect& content) override;

protected:
    void OnAttach() override;

private:
    void PlaceCaret(Vec2 pixel, bool extendsSelection);
    void ShowEdit(bool notify);
    float OffsetOf(size_t byte) const;
    float TextStart() const;

    LineEditor editor;
    std::string lastShown;
    TextBlock block;
    Rect room;
    float scrolled = 0;
    double caretMovedAt = 0;
};

} // namespace gleanwick
