#pragma once

#include "engine/assets/sprite.h"
#include "engine/canvas/theme.h"
#include "engine/render/material.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

/// The words that the developer tools are written in, for use inside a `GuiView`. A control shows the value that it
/// is given and reports a change to its callback, which runs after the frame. Its `name` is how tests find it.
namespace gleanwick::Gui {

using Body = std::function<void()>;
using Action = std::function<void()>;

// Arrangements.

/// Fills the screen, in front of the other windows.
void FullScreen(const std::string& name, const Body& body);
/// Starts with its `anchor` on the same point of the screen (y down) and can be dragged. A size of zero fits the body.
void Window(const std::string& name, Vec2 anchor, Vec2 size, const Body& body);
/// A hollow that scrolls. A size of zero takes the remaining room, and a negative one leaves that much of it.
void Pane(const std::string& name, Vec2 size, const Body& body, Color ground = Palette::Paper);
/// Side by side, equally wide.
void Columns(std::initializer_list<Body> columns);
/// Keeps the names within apart from their namesakes.
void Group(const std::string& name, const Body& body);
/// The next control stands beside the last one.
void SameLine();
void Divider();

// Texts and pictures.

void Heading(const std::string& text);
/// Wraps; <b> and the other tags of the game's markup are dropped, and <br> breaks the line.
void Label(const std::string& name, const std::string& markup, Color color = Theme::TextColor);
/// Small and soft.
void Hint(const std::string& text);
void Picture(const std::string& name, const Sprite& sprite, float size);
/// One of "✅", "❌" and "▶", which the font lacks, as a picture.
void Sign(const std::string& name, const std::string& sign);
/// Light letters on a dark plate, above a point of the screen and in front of everything.
void Tag(const std::string& name, Vec2 pixel, const std::string& text);
void Dot(Vec2 pixel, float radiusInPixels, Color color);

// Controls.

struct ButtonLook {
    /// As wide as the room.
    bool isWide = false;
    bool isEnabled = true;
    std::optional<Color> tint;
};

void Button(const std::string& name, const std::string& label, Action action, const ButtonLook& look = {});
void WideButton(const std::string& name, const std::string& label, Action action);
void SignButton(const std::string& name, const std::string& sign, Action action);
void PictureButton(const std::string& name, const Sprite& sprite, const Material& material, float size, Action action);
void Toggle(const std::string& name, const std::string& label, bool value, std::function<void(bool)> set);
void TextInput(const std::string& name, const std::string& label, const std::string& value,
               std::function<void(std::string)> set);
/// Both report nothing while the text is no number.
void IntInput(const std::string& name, const std::string& label, int value, std::function<void(int)> set);
void FloatInput(const std::string& name, const std::string& label, float value, std::function<void(float)> set);
void Slide(const std::string& name, const std::string& label, float value, float max, std::function<void(float)> set);
void Choice(const std::string& name, const std::string& label, std::span<const std::string> options,
            const std::string& chosen, const std::function<void(std::string)>& set);

/// Markup as it reads.
std::string PlainText(std::string_view markup);

} // namespace gleanwick::Gui
