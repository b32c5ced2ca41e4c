/*
 * Wraps ImGui's calls into the small vocabulary that the views are written in. Containers open an
 * ImGui scope, run their body through Group, which extends the path and the ID stack, and close
 * the scope again even if the body throws. Controls draw the value they are given, hand changes to
 * DevGui::Defer and then call Record. Record and AddPicture work on ImGui's last item, so they
 * must directly follow the control that they belong to.
 */
#include "devtools/gui/gui.h"

#include "devtools/gui/dev_gui.h"
#include "devtools/gui/gui_style.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/text/markup.h"
#include "engine/text/outside_text.h"

#include <fmt/format.h>

#include <array>

namespace gleanwick {
namespace {

using GuiStyle::Floats;
using GuiStyle::Packed;

constexpr ImGuiWindowFlags PlainWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize;
// In bytes, without the closing zero.
constexpr std::size_t LongestText = 1000;
/// Of a field's row, the share that its label takes.
constexpr float LabelShare = 0.45f;

DevGui& Host() {
    return DevGui::Instance();
}

/// ImGui shows what comes before "###" and knows the control by what follows.
std::string Id(const std::string& name, const std::string& label = {}) {
    return label + "###" + name;
}

void InWindow(const std::string& name, ImGuiWindowFlags flags, const Gui::Body& body) {
    // ImGui wants End after every Begin, even one that returns false, so it is arranged
    // beforehand.
    const ScopeExit end([] { ImGui::End(); });
    if (ImGui::Begin(name.c_str(), nullptr, PlainWindow | flags)) Gui::Group(name, body);
}

/// Writes a field's label and gives the next control the rest of the row.
void LabelField(const std::string& label) {
    // Measured before the label moves the cursor. With the cursor at 10 and 400 units left, the
    // field starts at 10 + 400 * 0.45 = 190, however long the label is.
    const float fieldStart = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x * LabelShare;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
    ImGui::SetCursorPosX(fieldStart);
    // A negative width reaches to the right edge, less that many units.
    ImGui::SetNextItemWidth(-1);
}

Sprite SpriteOf(const std::string& sign) {
    // Any sign but the first two gives the arrow.
    return Sprite(sign == "✅" ? "ui/tick" : sign == "❌" ? "ui/close" : "ui/arrow_right");
}

template <class Number>
void NumberInput(const std::string& name, const std::string& label, Number value, std::function<void(Number)> set) {
    Gui::TextInput(name, label, fmt::to_string(value), [set = std::move(set)](const std::string& text) {
        const std::optional<Number> number = Strings::ParseNumber<Number>(text);
        // Text such as "inf" or "nan" may parse as a float, but is not passed on. Text that is no
        // number is dropped silently, and the caller keeps its last value.
        if (number && std::isfinite(*number)) set(*number);
    });
}

} // namespace

void Gui::FullScreen(const std::string& name, const Body& body) {
    const ImVec2 room = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(room);
    ImGui::SetNextWindowBgAlpha(0.93f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    // Both style values have to be popped after the window has ended, also when the body throws.
    const ScopeExit pop([] { ImGui::PopStyleVar(2); });
    InWindow(name, ImGuiWindowFlags_NoMove, body);
}

void Gui::Window(const std::string& name, Vec2 anchor, Vec2 size, const Body& body) {
    const Vec2 margin{Theme::ScreenMargin, Theme::ScreenMargin};
    const Vec2 room{ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y};
    // With a margin of 20 and a room 1000 high, an anchor of 0.55 gives 20 + 960 * 0.55 = 548. The
    // same anchor serves as pivot, so the point 55% down the window lies there, and the window
    // stays within the margins if it fits.
    const Vec2 position = margin + (room - margin * 2) * anchor;
    // Set only when the window appears; otherwise it would jump back after each drag.
    ImGui::SetNextWindowPos({position.x, position.y}, ImGuiCond_Appearing, {anchor.x, anchor.y});
    ImGui::SetNextWindowSize({size.x, size.y});
    // A click on this window must not raise it above a full-screen one, and its appearing must not
    // take the keyboard from a field in use.
    InWindow(name, ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing, body);
}

void Gui::Pane(const std::string& name, Vec2 size, const Body& body, Color ground) {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, Floats(ground));
    const bool isSeen =
        ImGui::BeginChild(name.c_str(), {size.x, size.y}, false,
                          ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_HorizontalScrollbar);
    // BeginChild has used the colour by now. Popped here, it does not reach panes within the body.
    ImGui::PopStyleColor();
    // EndChild is due even if the pane is out of sight, whereas the body is then skipped and
    // records no controls.
    const ScopeExit end([] { ImGui::EndChild(); });
    if (isSeen) Group(name, body);
}

void Gui::Columns(std::initializer_list<Body> columns) {
    // Unlike a window, a table may be ended only if BeginTable returned true.
    if (!ImGui::BeginTable("Columns", static_cast<int>(columns.size()), ImGuiTableFlags_SizingStretchSame)) return;
    const ScopeExit end([] { ImGui::EndTable(); });
    for (const Body& column : columns) {
        ImGui::TableNextColumn();
        column();
    }
}

void Gui::Group(const std::string& name, const Body& body) {
    // Remembering the length is enough to undo the extension: "/DebugBar" is cut back to what
    // stood before it, whatever nested groups have added and removed.
    const std::size_t outerLength = Host().path.size();
    Host().path += "/" + name;
    ImGui::PushID(name.c_str());
    const ScopeExit end([outerLength] {
        ImGui::PopID();
        Host().path.resize(outerLength);
    });
    body();
}

void Gui::SameLine() {
    ImGui::SameLine();
}

void Gui::Divider() {
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::Spacing();
}

void Gui::Heading(const std::string& text) {
    ImGui::PushFont(GuiStyle::HeadingFont());
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopFont();
}

std::string Gui::PlainText(std::string_view markup) {
    const StyledText parsed = ParseMarkup(markup);
    const std::vector<StyledText::Character>& characters = parsed.characters;
    std::u32string text;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i].codePoint;
        // The panels' font knows only LF of the line ends, and draws a question mark for what has no letter.
        if (OutsideText::IsLineEnd(character)) {
            // A CR directly before LF is skipped, as the LF itself brings the break: "a\r\nb" and
            // "a\rb" both become "a\nb".
            const bool beforeLineFeed =
                character == '\r' && i + 1 < characters.size() && characters[i + 1].codePoint == '\n';
            if (!beforeLineFeed) text += '\n';
        } else if (!Utf8::IsIgnorable(character)) {
            text += character;
        }
    }
    return Utf8::Encode(text);
}

void Gui::Label(const std::string& name, const std::string& markup, Color color) {
    const std::string text = PlainText(markup);
    ImGui::AlignTextToFramePadding();
    ImGui::PushStyleColor(ImGuiCol_Text, Floats(color));
    // Passed as an argument, not as the format, since the text may contain percent signs.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    // Notes the text as it is shown, without tags.
    Host().Record(name, text);
}

void Gui::Hint(const std::string& text) {
    ImGui::PushFont(GuiStyle::SmallFont());
    ImGui::PushStyleColor(ImGuiCol_Text, Floats(Theme::SoftTextColor));
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void Gui::Picture(const std::string& name, const Sprite& sprite, float size) {
    // Only reserves the square; the picture is fitted into it as ImGui's last item.
    ImGui::Dummy({size, size});
    Host().AddPicture(sprite, {}, 0);
    Host().Record(name, sprite.Name());
}

void Gui::Sign(const std::string& name, const std::string& sign) {
    // As high as a framed control, so the sign lines up with buttons and fields in its row.
    ImGui::Dummy({ImGui::GetFrameHeight(), ImGui::GetFrameHeight()});
    Host().AddPicture(SpriteOf(sign), {}, 7);
    Host().Record(name, sign);
}

void Gui::Tag(const std::string& name, Vec2 pixel, const std::string& text) {
    const Vec2 foot = Host().ToGui(pixel);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // The plate's lower edge touches the point. For a text of 60 by 20 above (100, 200), the
    // letters start at (70, 174) and the plate spans (56, 168) to (144, 200). Rounding keeps the
    // letters on whole units.
    const ImVec2 corner{std::round(foot.x - size.x / 2), std::round(foot.y - size.y - 6)};
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled({corner.x - 14, corner.y - 6}, {corner.x + size.x + 14, foot.y}, Packed(Palette::Ink), 14);
    list.AddText(corner, Packed(Palette::Cream), text.c_str());
    Host().Record(name, text);
}

void Gui::Dot(Vec2 pixel, float radiusInPixels, Color color) {
    const Vec2 centre = Host().ToGui(pixel);
    const float radius = radiusInPixels / Host().PixelsPerUnit();
    // This list is drawn behind all windows, so a dot never covers a panel.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list.AddCircleFilled({centre.x, centre.y}, radius, Packed(color));
    list.AddCircle({centre.x, centre.y}, radius, Packed(Palette::Ink), 0, 2);
}

void Gui::Button(const std::string& name, const std::string& label, Action action, const ButtonLook& look) {
    ImGui::BeginDisabled(!look.isEnabled);
    // Without a tint the current colour is pushed once more, so that the pop below always has its
    // match.
    ImGui::PushStyleColor(ImGuiCol_Button, look.tint ? Floats(*look.tint) : ImGui::GetStyleColorVec4(ImGuiCol_Button));
    // A disabled button never reports a click, so its action is not deferred.
    if (ImGui::Button(Id(name, label).c_str(), {look.isWide ? -1.0f : 0.0f, 0})) Host().Defer(std::move(action));
    Host().Record(name, label);
    ImGui::PopStyleColor();
    ImGui::EndDisabled();
}

void Gui::WideButton(const std::string& name, const std::string& label, Action action) {
    Button(name, label, std::move(action), {.isWide = true});
}

void Gui::SignButton(const std::string& name, const std::string& sign, Action action) {
    PictureButton(name, SpriteOf(sign), {}, ImGui::GetFrameHeight(), std::move(action));
}

void Gui::PictureButton(const std::string& name, const Sprite& sprite, const Material& material, float size,
                        Action action) {
    if (ImGui::Button(Id(name).c_str(), {size, size})) Host().Defer(std::move(action));
    // The margin keeps the picture off the button's edge.
    Host().AddPicture(sprite, material, 10);
    Host().Record(name, sprite.Name());
}

void Gui::Toggle(const std::string& name, const std::string& label, bool value, std::function<void(bool)> set) {
    // The checkbox flips the local copy, which is bound by value because it is gone when the
    // callback runs. The next frame shows what the caller passes then, so a change that `set` does
    // not store disappears again.
    if (ImGui::Checkbox(Id(name, label).c_str(), &value)) Host().Defer(std::bind_front(std::move(set), value));
    Host().Record(name, value ? "on" : "off");
}

void Gui::TextInput(const std::string& name, const std::string& label, const std::string& value,
                    std::function<void(std::string)> set) {
    // Filled with zeros and one byte longer than the longest copy, so the text always ends in a
    // zero. While the field is being edited, ImGui keeps a text of its own; a half-typed number
    // therefore survives although this buffer is rebuilt from `value` each frame.
    std::array<char, LongestText + 1> text{};
    value.copy(text.data(), LongestText);
    LabelField(label);
    // True after each edit, not just at the end, so `set` is called for every intermediate text.
    if (ImGui::InputText(Id(name).c_str(), text.data(), text.size(), ImGuiInputTextFlags_AutoSelectAll)) {
        Host().Defer(std::bind_front(std::move(set), std::string(text.data())));
    }
    Host().Record(name, text.data());
}

void Gui::IntInput(const std::string& name, const std::string& label, int value, std::function<void(int)> set) {
    NumberInput(name, label, value, std::move(set));
}

void Gui::FloatInput(const std::string& name, const std::string& label, float value, std::function<void(float)> set) {
    NumberInput(name, label, value, std::move(set));
}

void Gui::Slide(const std::string& name, const std::string& label, float value, float max,
                std::function<void(float)> set) {
    LabelField(label);
    // NoInput stops ImGui from turning the slider into a text field, where a number beyond the
    // range could be typed.
    if (ImGui::SliderFloat(Id(name).c_str(), &value, 0, max, "%.1f", ImGuiSliderFlags_NoInput)) {
        Host().Defer(std::bind_front(std::move(set), value));
    }
    Host().Record(name, fmt::to_string(value));
}

void Gui::Choice(const std::string& name, const std::string& label, std::span<const std::string> options,
                 const std::string& chosen, const std::function<void(std::string)>& set) {
    LabelField(label);
    // While the list is closed, only the field is noted, and EndCombo must not be called.
    if (!ImGui::BeginCombo(Id(name).c_str(), chosen.c_str(), ImGuiComboFlags_HeightLarge)) {
        return Host().Record(name, chosen);
    }
    for (const std::string& option : options) {
        // The option's text is also its ID, so the options have to differ from one another. The
        // click closes the list by itself.
        if (ImGui::Selectable(option.c_str(), option == chosen)) Host().Defer(std::bind_front(set, option));
        // Open options are noted below the field's name: "Big" in "Size" ends in "/Size/Big".
        Host().Record(fmt::format("{}/{}", name, option), option);
    }
    ImGui::EndCombo();
}

} // namespace gleanwick
