/*
 * Defines the colours, lengths and times that controls share, as compile-time constants. Palette
 * holds the base colours, and Theme gives many of them a role, so changing a Palette colour also
 * changes each role built on it. Palette has to stay above Theme, which reads it. Code that draws
 * a control should prefer a role where one exists.
 */
#pragma once

#include "engine/base/math.h"

namespace gleanwick {

/// The colours of the whole game.
namespace Palette {

inline constexpr Color Ink = Color::Hex(0x4a3340);
inline constexpr Color Cream = Color::Hex(0xfff6e5);
inline constexpr Color Paper = Color::Hex(0xf7e6c8);
inline constexpr Color Rose = Color::Hex(0xe9858b);
inline constexpr Color Coral = Color::Hex(0xf29e6d);
inline constexpr Color Gold = Color::Hex(0xf6c85f);
inline constexpr Color Sage = Color::Hex(0x93bf8f);
inline constexpr Color Teal = Color::Hex(0x58a8a6);
inline constexpr Color Sky = Color::Hex(0x8fc4e3);
inline constexpr Color Lilac = Color::Hex(0xb39bd6);
inline constexpr Color Wood = Color::Hex(0xd29a62);
inline constexpr Color DarkWood = Color::Hex(0x96603f);
inline constexpr Color Plum = Color::Hex(0x7b5477);

/// Towards cream and towards plum, as the art is lit and shaded.
constexpr Color Lighter(Color color, float amount = 0.45f) {
    // Cream takes the colour's own alpha first, so only the tint changes and a transparent colour
    // stays as transparent. An amount of 0 keeps the colour and 1 gives cream.
    return Lerp(color, Cream.WithAlpha(color.a), amount);
}

constexpr Color Darker(Color color, float amount = 0.3f) {
    return Lerp(color, Plum.WithAlpha(color.a), amount);
}

} // namespace Palette

/// What every screen shares. Lengths are in canvas units: pixels of a 1920x1080 screen.
namespace Theme {

inline constexpr Vec2 ReferenceSize{1920, 1080};
inline constexpr float ScreenMargin = 24;

inline constexpr float TitleSize = 44;
inline constexpr float HeadingSize = 32;
// The default font size of both Text and TextField.
inline constexpr float TextSize = 28;
inline constexpr float SmallTextSize = 23;

// A field that is being typed in gets a border one unit wider, 4.
inline constexpr float Outline = 3;
inline constexpr float PanelRadius = 26;
inline constexpr float PanelLip = 8;
inline constexpr float PanelPadding = 24;
inline constexpr float ControlRadius = 18;
inline constexpr float ControlLip = 6;
inline constexpr float ControlHeight = 64;
inline constexpr float Gap = 16;
inline constexpr float SmallGap = 8;
inline constexpr float IconSize = 44;
/// How far a control's focus ring reaches beyond it.
inline constexpr float FocusReach = 9;

inline constexpr Color TextColor = Palette::Ink;
inline constexpr Color SoftTextColor = Palette::Plum;
inline constexpr Color WarningTextColor = Color::Hex(0xc2434f);
inline constexpr Color GoodTextColor = Color::Hex(0x3f7d4a);
// A slider's knob blends towards this when hovered and pressed.
inline constexpr Color Primary = Palette::Gold;
inline constexpr Color Positive = Palette::Sage;
inline constexpr Color Danger = Palette::Rose;
inline constexpr Color Focus = Palette::Teal;
inline constexpr Color Field = Color::Hex(0xfffdf8);
// Also fills the empty slider track and the switch of a toggle that is off.
inline constexpr Color WellOutline = Color::Hex(0xe2c9a0);
inline constexpr Color Disabled = Color::Hex(0xe6dccf);
// The alpha is set apart from the hex value, which holds only red, green and blue.
inline constexpr Color Scrim = Color::Hex(0x55345c).WithAlpha(0.45f);

inline constexpr float AppearSeconds = 0.2f;
inline constexpr float LeaveSeconds = 0.14f;

} // namespace Theme

} // namespace gleanwick
