/*
 * Edits one line of text with keys and pointer and scrolls it so that the caret stays in view. The
 * line editor owns the text, caret and selection, while the text block holds what is shown;
 * ShowEdit carries changes from one to the other and has to follow every edit. The shared `typing`
 * handle names the one field that takes keys, so starting in one field ends the typing in another.
 * ReadKeys feeds strokes to the editor, and Draw works out the scroll that PlaceCaret later relies
 * on.
 */
#include "engine/canvas/text_field.h"

#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/devices/devices.h"
#include "engine/render/draw_list.h"

namespace gleanwick {
namespace {

constexpr float CaretWidth = 2.5f;
constexpr double BlinkSeconds = 1;

RunLocal<Handle<TextField>> typing;

void ApplyShortcut(LineEditor& editor, const std::string& key) {
    Devices& devices = Devices::Instance();
    if (key == "a") editor.SelectAll();
    // Copies before the cut below removes the selection. With nothing selected the clipboard keeps
    // what it had.
    if ((key == "c" || key == "x") && !editor.Selection().empty()) devices.SetClipboard(editor.Selection());
    if (key == "x") editor.Insert({});
    if (key == "v") editor.Insert(devices.Clipboard());
}

void Apply(LineEditor& editor, const KeyStroke& stroke) {
    using enum LineEditor::Step;
    const LineEditor::Step step = stroke.control ? Word : Character;
    const std::string& key = stroke.key;
    // Typed text comes first; the key's name matters only for a stroke that brings none.
    if (!stroke.text.empty()) {
        editor.Insert(stroke.text);
    } else if (key == "backspace" || key == "delete") {
        editor.Erase(key == "delete", step);
    } else if (key == "leftArrow" || key == "rightArrow") {
        editor.Move(key == "rightArrow", step, stroke.shift);
    } else if (key == "home" || key == "end") {
        editor.Move(key == "end", Line, stroke.shift);
    } else if (stroke.control) {
        ApplyShortcut(editor, key);
    }
}

} // namespace

void TextField::OnAttach() {
    Selectable::OnAttach();
    block.EditSource() = {.bold = true, .isLiteral = true};
    ElementEvents& events = GetElement().Events();
    events.onDown.Add(this, [this](const PointerEvent& pointer) {
        // The first click selects all, so that typing replaces a proposed name.
        if (Typing() == this) return PlaceCaret(pointer.position, false);
        ActivateInputField();
    });
    // Sets the anchor where the button went down, replacing the selection of the whole text that
    // the first click made.
    events.onBeginDrag.Add(this, [this](const PointerEvent& pointer) { PlaceCaret(pointer.pressPosition, false); });
    events.onDrag.Add(this, [this](const PointerEvent& pointer) { PlaceCaret(pointer.position, true); });
}

void TextField::SetText(std::string_view text) {
    editor.SetText(text);
    ShowEdit(true);
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    editor.SetText(text);
    ShowEdit(false);
}

void TextField::SetFont(Font font) {
    if (font != block.Source().font) block.EditSource().font = font;
}

void TextField::ShowEdit(bool notify) {
    // Restarts the blink, so the caret shows at once after a move, even when the text is unchanged
    // and the next line returns.
    caretMovedAt = Time::SinceStart();
    if (std::exchange(lastShown, GetText()) == GetText()) return;
    // A star for every byte, so that the editor's offsets hold for what is shown.
    block.EditSource().text = isMasked ? std::string(GetText().size(), '*') : GetText();
    // A copy, because a listener may set the text again.
    if (notify) onValueChanged.Raise(std::string(GetText()));
}

TextField* TextField::Typing() {
    // A field that was disabled while typing may still be in the handle, but it doesn't count.
    return *typing && (*typing)->IsActiveAndEnabled() ? typing->Get() : nullptr;
}

void TextField::ActivateInputField() {
    if (Typing() == this || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Selecting comes before taking the handle: the field that loses the selection raises its
    // onEndEdit only while the handle still names it.
    Select();
    *typing = this;
    editor.SelectAll();
    ShowEdit(false);
}

void TextField::DeactivateInputField() {
    if (*typing != this) return;
    *typing = nullptr;
    // The handle is already cleared, so a listener that ends the typing again does not raise this
    // twice.
    onEndEdit.Raise(std::string(GetText()));
}

void TextField::OnSubmit() {
    Typing() == this ? DeactivateInputField() : ActivateInputField();
}

void TextField::ReadKeys() {
    for (const KeyStroke& stroke : Devices::Instance().KeyStrokes()) {
        // Checked for each stroke, because a listener called by ShowEdit may have ended the
        // typing.
        if (Typing() != this) return;
        if (stroke.key == "enter" || stroke.key == "escape") return DeactivateInputField();
        if (stroke.key == "tab") return OnMove(stroke.shift ? NavDirection::Up : NavDirection::Down);
        // Copy and cut would reveal the secret; pasting still works.
        if (isMasked && stroke.control && (stroke.key == "c" || stroke.key == "x")) continue;
        Apply(editor, stroke);
        ShowEdit(true);
    }
}

float TextField::OffsetOf(size_t byte) const {
    return block.Shaped().OffsetOfByte(byte) * fontSize;
}

float TextField::TextStart() const {
    const float spare = room.Width() - OffsetOf(GetText().size());
    // A centred text of 200 in a room of 300 starts 50 in. One that fills the room or more starts
    // at the left, shifted by the scroll.
    return room.min.x + (isCentered && spare > 0 ? spare / 2 : -scrolled);
}

void TextField::PlaceCaret(Vec2 pixel, bool extendsSelection) {
    // A masked field ignores the position, so a click doesn't move its caret among the stars.
    if (Typing() != this || isMasked) return;
    const float x = GetElement().LocalToScreen().Inverse().Point(pixel).x;
    editor.MoveTo(block.Shaped().ByteAtOffset((x - TextStart()) / fontSize, GetText().size()), extendsSelection);
    ShowEdit(false);
}

void TextField::Draw(Painter& painter, const Rect& area, const Rect& content) {
    const bool isTyping = Typing() == this;
    const float caret = isTyping ? OffsetOf(editor.Caret()) : 0;
    const float hidden = std::max(0.0f, OffsetOf(GetText().size()) - content.Width());
    // With a width of 300 and the caret at 350 the scroll becomes at least 50. Without typing the
    // caret counts as 0, which brings the start back into view. This comes before any use of
    // TextStart, which reads the scroll.
    scrolled = std::min(Clamp(scrolled, caret - content.Width(), caret), hidden);
    if (isTyping) painter.Box(area, Theme::ControlRadius, Color::Clear(), Theme::Outline + 1, Theme::Focus);

    const float halfLine = fontSize * ShapedText::LineHeight / 2;
    const auto span = [&](float from, float to) {
        return Rect{{TextStart() + from, content.Center().y - halfLine},
                    {TextStart() + to, content.Center().y + halfLine}};
    };
    // A little wider than the content, so that a caret at either end isn't cut off. Every push
    // needs the pop at the end.
    painter.list.PushClip(painter.transform.Bounds(content.Grown(CaretWidth)));
    if (isTyping) {
        painter.Box(span(OffsetOf(editor.SelectionStart()), OffsetOf(editor.SelectionEnd())), 4,
                    Palette::Lighter(Palette::Sky, 0.25f));
    }
    block.Arrange(fontSize, Infinity);
    block.Draw(painter.List(), span(0, OffsetOf(GetText().size())), {}, painter.ContentAlpha());
    // Shown for the first 0.6 seconds of each second since the last edit or move.
    if (isTyping && std::fmod(Time::SinceStart() - caretMovedAt, BlinkSeconds) < BlinkSeconds * 0.6) {
        painter.Box(span(caret - CaretWidth / 2, caret + CaretWidth / 2), 0, Palette::Ink);
    }
    painter.list.PopClip();
}

} // namespace gleanwick
