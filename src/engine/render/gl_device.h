#pragma once

#include "engine/assets/bitmap.h"
#include "engine/render/atlas.h"

#include <array>
#include <vector>

namespace gleanwick {

/// Draws lists with OpenGL ES 3.0. It needs a current context for as long as it lives.
class GlDevice {
public:
    enum class Target { Window, Offscreen };

    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Returns the number of draw calls.
    int Draw(const DrawList& list, Target target, float saturation);
    /// What was last drawn off screen.
    Bitmap ReadBack() const;
    void ReleaseOffscreen();
    void Finish() const;

private:
    struct Vertex {
        Vec2 position;
        Vec3 texture;
        Color32 color;
    };

    /// A software rasteriser pays for every pixel, so large areas go without the texture or the blending if they can.
    struct Mode {
        bool isTextured = true;
        bool isBlended = true;

        bool operator==(const Mode&) const = default;
    };

    struct Batch {
        Mode mode;
        std::uint32_t firstIndex = 0;
        std::uint32_t endIndex = 0;
    };

    static Mode CheapestMode(const DrawList::Paint& paint, std::span<const DrawList::Vertex> corners);
    void BuildBatches(const DrawList& list);
    void BindTarget(Target target, Vec2i size);
    void UseProgram(bool isTextured, Vec2i size, float saturation);

    Atlas atlas;
    std::array<unsigned, 4> programs{};
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    unsigned framebuffer = 0;
    unsigned renderbuffer = 0;
    Vec2i offscreenSize;
    std::vector<Atlas::Place> places;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace gleanwick
