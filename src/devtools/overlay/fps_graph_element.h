#pragma once

#include "engine/base/math.h"
#include "engine/base/run_local.h"

#include <array>
#include <vector>

namespace gleanwick {

/// Colours at equal distances from 0 to 1.
struct Gradient {
    Color Evaluate(float position) const;

    std::vector<Color> colors;
};

/// The frame rates of the last two minutes as a line.
class FPSGraphElement {
public:
    static constexpr int maxPoints = 120;

    /// In the graph's own space, y down. The line that ends on a point has its colour.
    struct Point {
        Vec2 position;
        Color color;
    };
    using Line = std::array<Point, maxPoints>;

    /// Adds one second's count to the ring that all graphs share.
    static void AddFramerate(int fps);

    void Setup(int targetFramerate, Gradient gradient);
    float GetYPos(int fps, float height) const;
    /// Oldest first. It is worked out again only after a new value or for another size.
    const Line& LineFor(Vec2 size);
    /// Fills the rest of the current pane.
    void Show();

    float lineThickness = 2;

private:
    struct History {
        std::array<int, maxPoints> fpsBuffer{};
        /// The slot that is written next, so also the oldest.
        int bufferIndex = 0;
        bool dirty = false;
    };

    static RunLocal<History> history;

    int targetFPS = 1;
    Gradient colorGradient;
    Line line{};
    Vec2 lineSize;
};

} // namespace gleanwick
