#pragma once

#include "engine/base/math.h"

#include <imgui.h>

#include <memory>

namespace gleanwick {

class Texture;

/// The game's palette and letters for Dear ImGui.
namespace GuiStyle {

void Apply();
/// Makes the fonts anew, sharp at that many pixels per canvas unit, and answers the picture of their glyphs.
std::shared_ptr<const Texture> BakeFonts(float scale);
ImFont* HeadingFont();
ImFont* SmallFont();

inline ImVec4 Floats(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline ImU32 Packed(Color color) {
    return ImGui::ColorConvertFloat4ToU32(Floats(color));
}

} // namespace GuiStyle
} // namespace gleanwick
