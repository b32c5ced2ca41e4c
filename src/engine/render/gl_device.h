#pragma once

#include "engine/assets/bitmap.h"
#include "engine/render/atlas.h"
#include "engine/render/box_triangles.h"
#include "engine/render/damage.h"

#include <array>
#include <vector>

namespace gleanwick {

/// Draws lists with OpenGL ES 3.0. It needs a current context for as long as it lives.
///
/// A window shows the picture that the device keeps: each frame redraws only where it differs from the list drawn
/// there before, and the same happens with a graphics card and without one. Where the window's own framebuffer keeps
/// its picture across a swap, the picture is kept there and nothing need be copied; elsewhere it is kept off screen and
/// copied to the window whole.
class GlDevice {
public:
    enum class Target { Window, Offscreen };

    /// What a frame did to the kept picture.
    struct Redrawn {
        /// Nothing at all had changed.
        bool isStill = false;
        bool isDrawn = false;
        /// Something besides ambient motion changed by a picture's worth of its own, which more may well follow at
        /// once. Ambient motion takes its next step on the next beat, and what went with the picture can wait.
        bool isDue = false;
        /// Whether some of the changes still wait for a later picture, and how far the furthest of them has come.
        bool hasWaiting = false;
        float urgency = 0;
        /// What was drawn, when it was not the whole picture.
        std::vector<PixelBox> boxes;
        int drawCalls = 0;
        /// Sent to the device for the boxes.
        std::int64_t triangles = 0;
    };

    /// `windowKeepsPicture`: the window's framebuffer still holds what was drawn into it after a swap.
    explicit GlDevice(bool windowKeepsPicture = false);
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// The whole list. Returns the number of draw calls.
    int Draw(const DrawList& list, Target target, float saturation);
    /// Brings the kept picture up to date with a list, drawing only where they differ. While `mayWait`, changes that
    /// are too small to be worth a picture of their own wait for more; see `Changes::urgency`. Ambient moves never
    /// wait: they come on the beat alone (`AmbientClock`), all at once.
    Redrawn UpdateKept(const DrawList& list, float saturation, bool mayWait);
    /// Copies the kept picture into the window's own framebuffer, unless that is where it is kept.
    void ShowKept() const;
    /// The next frame draws the whole picture, as the window's buffers may have been made anew.
    void ForgetKept() { kept.isStale = true; }
    /// Whether the picture is kept in the window's own framebuffer, and so never copied.
    bool KeepsPictureInWindow() const { return kept.isInWindow; }
    /// What was last drawn off screen, or the kept picture.
    Bitmap ReadBack(Target target = Target::Offscreen) const;
    void ReleaseOffscreen();
    void Finish() const;

private:
    using Vertex = DrawnTriangle::Corner;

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
    void Prepare(const DrawList& list, bool mayDefer);
    void BuildBatches(const DrawList& list);
    void BuildTriangles(const DrawList& list);
    /// Flat: from a corner for each index, without the indices.
    int DrawBatches(const DrawList& list, float saturation, bool isFlat = false);
    /// `isSlowMotion`: the picture shows slow motion alone, such as the clouds' drift.
    int DrawBoxes(const DrawList& list, float saturation, std::span<const PixelBox> boxes, bool isFlat,
                  bool isSlowMotion, std::int64_t& drawnTriangles);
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
    std::vector<Mode> runModes;
    std::vector<DrawnTriangle> triangles;
    std::vector<Rect> triangleBounds;
    std::vector<bool> waitingGroups;
    std::vector<Vertex> flatCorners;
    std::vector<std::uint32_t> boxIndices;
    std::vector<Batch> boxBatches;
    std::vector<Rect> opaqueCover;
    /// Of each box, where its batches begin in `boxBatches`, and whether it is cleared first.
    struct BoxDraw {
        std::uint32_t firstBatch = 0;
        bool isCleared = false;
    };
    std::vector<BoxDraw> boxDraws;
    ReachingTriangles reaching;
    HiddenLayers hiddenLayers;
    UnchangedCovers unchangedCovers;
    std::vector<bool> hidesUnder; // of each triangle, whether its paint hides what lies under it

    // The kept picture, and what it was drawn from. In the window's own framebuffer, numbered 0, where that keeps it.
    struct {
        bool isInWindow = false;
        bool isDrawn = false;
        unsigned framebuffer = 0;
        unsigned renderbuffer = 0;
        Vec2i size;
        Color background;
        float saturation = 1;
        std::uint64_t atlasGeneration = 0;
        bool isStale = false;
        std::vector<DrawnTriangle> triangles;
    } kept;
};

} // namespace gleanwick
