#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/material.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace gleanwick {

/// A flat, repeating picture laid onto a parallelogram: a floor or a wall. One unit of the picture (48 SVG pixels)
/// to the right goes along `axisX` and one unit upwards along `axisY`. `size` is in picture units. `offset` is the
/// point of the picture that lies on the origin, so that neighbouring planes can continue one pattern.
struct Plane {
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    bool operator==(const Plane&) const = default;
};

/// Everything that one picture shows, in painting order. Filling it needs no graphics device, and all of it, text and
/// panels included, shares one atlas: the order of things never costs a draw call.
/// Shapes are given in local coordinates; the current transform takes them to pixels from the bottom left.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel; // in pixels of the texture, from its top left
        Color32 color;
    };

    /// What a shape is painted with, and how the atlas has to prepare it.
    struct Paint {
        enum class Kind : uint8_t { Solid, Picture, Pattern, Silhouette, Texture, Ring };

        Kind kind = Kind::Solid;
        uint8_t level = 0; // how often the source is halved, so that it is never shrunk much on screen
        uint8_t saturation = 255;
        uint8_t whiteness = 0;
        uint16_t radius = 0;    // Silhouette: its reach in texels. Ring: in pixels.
        uint16_t thickness = 0; // Ring: in quarter pixels
        const Picture* picture = nullptr;
        const Texture* texture = nullptr;
        const ColorSwap* colorSwap = nullptr;
        /// Drawn by `SetAmbient`.
        bool isAmbient = false;

        bool operator==(const Paint&) const = default;
    };

    /// Consecutive indices that share a paint. They refer to the vertices from `firstVertex` to the next run's.
    struct Run {
        Paint paint;
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
    };

    /// Where some calls' additions lie in a picture, so that the next picture can take them over as they were while
    /// nothing that they depended on has changed: the transform, the clip and what was passed to them. The one who
    /// records knows what that was.
    struct Recording {
        const DrawList* list = nullptr;
        uint64_t picture = 0;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t firstRun = 0; // the first that began within; the one before goes on into it when `goesOn`
        uint32_t runCount = 0;
        uint32_t firstResource = 0;
        uint32_t resourceCount = 0;
        bool goesOn = false;
    };
    struct RecordingStart {
        uint32_t vertex = 0;
        uint32_t index = 0;
        uint32_t run = 0;
        uint32_t resource = 0;
    };

    /// Empties the list, keeping its memory, for a picture of that many pixels.
    void Reset(Vec2i targetSize, Color backgroundColor);
    Vec2i Size() const { return size; }

    void SetTransform(const Affine& localToPixels) { transform = localToPixels; }
    /// What is added from now on moves slowly in the background, like clouds, placed by an `AmbientClock`: it moves
    /// on the frames' beat alone, a few times a second, all of it at once, and the window shows each move at once.
    void SetAmbient(bool ambient) { isAmbient = ambient; }
    bool IsAmbient() const { return isAmbient; }
    const Affine& GetTransform() const { return transform; }

    float PixelsPerLocalUnit() const;

    /// Narrows drawing to a rectangle in pixels, within the one before.
    void PushClip(const Rect& pixels);
    void PopClip();
    /// Whether any of a local rectangle could be seen.
    bool IsVisible(const Rect& area) const;
    /// The clip in pixels, and whether it is narrower than the picture.
    const Rect& Clip() const { return clips.back(); }
    bool IsClipped() const { return clips.size() > 1; }

    RecordingStart StartRecording();
    void FinishRecording(const RecordingStart& start, Recording& recording) const;
    /// Adds again what was recorded in the picture before this one, and records where it lies now. False, adding
    /// nothing, when the recording is of another picture.
    bool TryReplay(Recording& recording);

    /// A sprite at its own size in world units, with its pivot on the origin.
    void AddSprite(const Sprite& sprite, Color tint, const Material& material = {});
    /// A sprite's whole page stretched over `area`.
    void AddSprite(const Sprite& sprite, const Rect& area, Color tint, const Material& material = {});
    /// The same with the rim kept at `borderScale` local units per SVG pixel.
    void AddNineSlice(const Sprite& sprite, const Rect& area, float borderScale, Color tint,
                      const Material& material = {});
    /// The part of a stretched sprite inside a convex polygon (local points): bars and pies.
    void AddSpritePart(const Sprite& sprite, const Rect& area, std::span<const Vec2> part, Color tint,
                       const Material& material = {});
    /// Only the grown silhouette of a sprite, placed as by the first `AddSprite`; `width` is in SVG pixels.
    void AddSilhouette(const Sprite& sprite, Color color, float width);
    void AddPlane(const Sprite& sprite, const Plane& plane, Color tint, const Material& material = {});

    void AddRect(const Rect& area, Color color);
    void AddGradient(const Rect& area, Color bottom, Color top);
    /// Smooth at any size. The outline lies inside `area`; the radius is limited to half the shorter side.
    void AddRoundedRect(const Rect& area, float radius, Color fill, float outlineWidth = 0,
                        Color outline = Color::Black());
    /// A part of a texture, such as a glyph. `texels` is in its pixels, with y counted from the top.
    void AddTexture(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& texels, Color tint);
    /// Plain triangles; without a texture they show their vertex colours. Their edges are not smoothed.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> corners,
                      std::span<const uint16_t> triangles);

    Color Background() const { return background; }
    std::span<const Vertex> Vertices() const {
        TakeOverFollowers();
        return vertices;
    }
    std::span<const uint32_t> Indices() const {
        TakeOverFollowers();
        return indices;
    }
    std::span<const Run> Runs() const {
        TakeOverFollowers();
        return runs;
    }

private:
    Paint PaintFor(const Sprite& sprite, const Material& material, Vec2 localSize);
    void AddStretched(const Sprite& sprite, const Rect& area, const Rect& page, const Paint& paint, Color32 tint);
    void SetPolygon(const Rect& area, const Rect& texels, Color32 color);
    void AddStretchedSilhouette(const Sprite& sprite, const Rect& area, Color color, float width);
    void AddRing(const Rect& area, float radius, float thickness, Color color);
    void AddQuad(const Paint& paint, const Rect& area, const Rect& texels, Color32 color);
    void AddPolygon(const Paint& paint);
    void CutPolygon(Vec2 point, Vec2 inward);
    template <class T>
    const T* Keep(const std::shared_ptr<const T>& resource);
    bool ContinuesFollowers(const Recording& recording) const;
    void AddRun(const Paint& paint, uint32_t firstVertex, uint32_t firstIndex) const;
    void TakeOverFollowers() const;

    Vec2i size;
    Color background;
    Affine transform;
    bool isAmbient = false;
    std::vector<Rect> clips{Rect{}};
    std::vector<Vertex> polygon; // scratch space for clipping
    std::vector<Vertex> clipped;
    // Mutable for the followers, which are copied when the picture is first read.
    mutable std::vector<Vertex> vertices;
    mutable std::vector<uint32_t> indices;
    mutable std::vector<Run> runs;
    mutable std::vector<std::shared_ptr<const void>> resources; // keeps what the runs point to alive
    std::size_t firstUnsharedResource = 0;                      // a recording holds all of its own
    // Replays that follow on from one another in the picture before are copied in one go, when anything else is
    // added or the picture is read. These are their shapes there.
    struct Followers {
        RecordingStart from;
        RecordingStart end;
    };
    mutable std::optional<Followers> followers;
    // The picture before, which recordings take their shapes from.
    struct {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Run> runs;
        std::vector<std::shared_ptr<const void>> resources;
    } previous;
    // Numbers every picture of every list apart, so that no recording is taken for one of another list.
    uint64_t picture = 0;
    uint64_t previousPicture = 0;
};

} // namespace gleanwick
