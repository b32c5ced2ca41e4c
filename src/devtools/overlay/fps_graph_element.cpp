/*
 * Records frame rates in a ring and draws them as a coloured line. AddFramerate writes to the
 * shared history, while each graph has its own target, gradient and computed line. Show asks
 * LineFor for the points in the graph's own space, then moves them to the place of the current
 * pane. Setup has to come before Show, which draws nothing while the gradient has no colours.
 */
#include "devtools/overlay/fps_graph_element.h"

#include "devtools/gui/gui_style.h"

namespace gleanwick {
namespace {

/// The rate at which the gradient ends, whatever the graph's top stands for.
constexpr float GoodFrameRate = 60;

} // namespace

RunLocal<FPSGraphElement::History> FPSGraphElement::history;

// Interpolates between the two nearest colours. With three colours, 0.75 gives place 1.5, so index
// 1 and halfway to the last colour. At position 1 the index is already the last, and the min keeps
// its neighbour in range.
Color Gradient::Evaluate(float position) const {
    if (colors.empty()) return {};
    const std::size_t last = colors.size() - 1;
    const float place = Clamp01(position) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

void FPSGraphElement::AddFramerate(int fps) {
    history->fpsBuffer[history->bufferIndex] = fps;
    history->bufferIndex = (history->bufferIndex + 1) % maxPoints;
    history->dirty = true;
}

void FPSGraphElement::Setup(int targetFramerate, Gradient gradient) {
    colorGradient = std::move(gradient);
    // At least 1, because GetYPos divides by it.
    targetFPS = std::max(targetFramerate, 1);
    // Show passes no empty size, so the next line is computed afresh with the new gradient and
    // target.
    lineSize = {};
}

// With a target of 60 and a height of 100, 30 fps lies at 50. Zero lies at the bottom, and 60 or
// more at the top edge, y 0.
float FPSGraphElement::GetYPos(int fps, float height) const {
    return height - Clamp01(static_cast<float>(fps) / static_cast<float>(targetFPS)) * height;
}

const FPSGraphElement::Line& FPSGraphElement::LineFor(Vec2 size) {
    if (!std::exchange(history->dirty, false) && size == lineSize) return line;
    lineSize = size;
    for (int k = 0; k < maxPoints; ++k) {
        const int fps = history->fpsBuffer[(history->bufferIndex + k) % maxPoints];
        // 120 points have 119 gaps between them, so the last one lands exactly on the right edge.
        line[k] = {{size.x / (maxPoints - 1) * static_cast<float>(k), GetYPos(fps, size.y)},
                   colorGradient.Evaluate(static_cast<float>(fps) / GoodFrameRate)};
    }
    return line;
}

void FPSGraphElement::Show() {
    const ImVec2 room = ImGui::GetContentRegionAvail();
    if (room.x <= 0 || room.y <= 0 || colorGradient.colors.empty()) return;
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const Line& points = LineFor({room.x, room.y});
    const auto place = [&](int k) { return ImVec2{corner.x + points[k].position.x, corner.y + points[k].position.y}; };
    for (int k = 1; k < maxPoints; ++k) {
        const ImU32 color = GuiStyle::Packed(points[k].color);
        const std::array ends{place(k - 1), place(k)};
        list.AddPolyline(ends.data(), ends.size(), color, ImDrawFlags_None, lineThickness);
        for (const ImVec2& end : ends) {
            // Each segment is a polyline of its own because its colour differs. Discs as wide as
            // the line fill the notches where two segments meet at an angle.
            list.AddCircleFilled(end, lineThickness / 2, color);
        }
    }
}

} // namespace gleanwick
