#include "engine/render/gl_device.h"

#include "engine/assets/picture.h"
#include "engine/assets/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace gleanwick {

namespace {

constexpr float LargeArea = 60'000; // pixels
constexpr std::size_t MaxBatches = 20;
// Of the picture: a box this small is redrawn with any other, whether it is due or not.
constexpr float SmallShare = 0.05f;

constexpr const char* VertexShader = R"(
uniform vec2 pixelSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 atlasPoint;
layout(location = 2) in vec4 color;
out vec2 point;
flat out float page;
out vec4 tint;
void main() {
    point = atlasPoint.xy;
    page = atlasPoint.z;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(
precision highp float;
uniform highp sampler2DArray atlas;
uniform float saturation;
in vec2 point;
flat in float page;
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(atlas, vec3(point, page));
#endif
#ifdef GRADED
    result.rgb = mix(vec3(dot(result.rgb, vec3(0.30, 0.59, 0.11))), result.rgb, saturation);
#endif
})";

GLuint BuildProgram(bool isTextured, bool isGraded) {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const char* body) {
        const std::array parts{"#version 300 es\n", isTextured ? "#define TEXTURED\n" : "",
                               isGraded ? "#define GRADED\n" : "", body};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, parts.size(), parts.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VertexShader);
    attach(GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);

    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
    }
    return program;
}

// As the graded shader would draw the background, premultiplied.
void ClearToBackground(const DrawList& list, float saturation) {
    const Color back = list.Background();
    const float grey = back.r * 0.30f + back.g * 0.59f + back.b * 0.11f;
    const Color clear = Lerp(Color{grey, grey, grey}, back, saturation) * back.a;
    glClearColor(clear.r, clear.g, clear.b, back.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void ReleaseFramebuffer(GLuint& framebuffer, GLuint& renderbuffer) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    framebuffer = renderbuffer = 0;
}

// A framebuffer with a colour buffer of that size of its own, in place of the one it had, and bound.
void MakeFramebuffer(Vec2i size, GLuint& framebuffer, GLuint& renderbuffer) {
    ReleaseFramebuffer(framebuffer, renderbuffer);
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of that size.");
    }
}

} // namespace

GlDevice::GlDevice(bool windowKeepsPicture) {
    kept.isInWindow = windowKeepsPicture;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, texture)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    ReleaseOffscreen();
    ReleaseFramebuffer(kept.framebuffer, kept.renderbuffer);
    for (const GLuint program : programs)
        glDeleteProgram(program);
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

void GlDevice::Prepare(const DrawList& list, bool mayDefer) {
    // A texture that is painted on demand draws with this device, so that has to happen first.
    for (const DrawList::Run& run : list.Runs()) {
        if (run.paint.texture) run.paint.texture->Pixels();
    }
    atlas.PlaceAll(list.Runs(), mayDefer, places);
    BuildBatches(list);
}

int GlDevice::DrawBatches(const DrawList& list, float saturation, bool isFlat) {
    ClearToBackground(list, saturation);
    for (const Batch& batch : batches) {
        UseProgram(batch.mode.isTextured, list.Size(), saturation);
        (batch.mode.isBlended ? glEnable : glDisable)(GL_BLEND);
        const auto count = static_cast<GLsizei>(batch.endIndex - batch.firstIndex);
        if (isFlat) {
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstIndex), count);
        } else {
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        }
    }
    return static_cast<int>(batches.size());
}

// Only the triangles that reach into each box, in their order, which spares the others' corners and setup, and of
// those none that opaque ones drawn later hide all over the box. Where what is drawn first covers the box without
// blending, as a sky does, or opaque shapes cover it, the background would not show, and a software rasteriser is
// spared clearing the box. The corners of all the boxes go to the device at once.
int GlDevice::DrawBoxes(const DrawList& list, float saturation, std::span<const PixelBox> boxes, bool isFlat,
                        bool isSlowMotion, std::int64_t& drawnTriangles) {
    reaching.Find(triangles, triangleBounds, boxes, list.Size());
    const auto indices = list.Indices();
    boxIndices.clear();
    boxBatches.clear();
    boxDraws.clear();
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const PixelBox& box = boxes[b];
        const std::span<const std::uint32_t> reached = reaching.Of(b);
        const std::size_t firstShown = hiddenLayers.FirstShown(triangles, reached, box);
        BoxDraw& draw = boxDraws.emplace_back();
        draw.isCleared = firstShown == 0 && !CoversBox(opaqueCover, box);
        draw.firstBatch = static_cast<std::uint32_t>(boxBatches.size());

        // Within a small box, sparing a large shape the texture or the blending saves less than another draw call
        // costs. A picture of slow motion alone has few boxes, and there what lies under all the rest, such as a sky,
        // is spared them still: it fills each box. The pixels come out the same: those shapes are opaque, and the
        // texture of a plain colour is white.
        const bool isSmall = static_cast<float>(box.Area()) < LargeArea;
        auto from = reached.begin() + static_cast<std::ptrdiff_t>(firstShown);
        for (std::size_t i = 0; i < batches.size() && from != reached.end(); ++i) {
            const auto to = std::lower_bound(from, reached.end(), batches[i].endIndex / 3);
            if (from == to) continue;
            const auto first = static_cast<std::uint32_t>(boxIndices.size());
            for (; from != to; ++from) {
                for (std::uint32_t corner = *from * 3; corner < *from * 3 + 3; ++corner)
                    boxIndices.push_back(isFlat ? corner : indices[corner]);
            }
            const auto end = static_cast<std::uint32_t>(boxIndices.size());
            const Mode mode = isSmall && !(isSlowMotion && i == 0) ? Mode{} : batches[i].mode;
            if (boxBatches.size() > draw.firstBatch && boxBatches.back().mode == mode) {
                boxBatches.back().endIndex = end;
            } else {
                boxBatches.push_back({mode, first, end});
            }
        }
    }
    drawnTriangles += std::ssize(boxIndices) / 3;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(boxIndices) * sizeof(std::uint32_t), boxIndices.data(),
                 GL_STREAM_DRAW);
    // The scissor only drops pixels: inside the boxes each one comes out as a whole redraw would make it.
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const PixelBox& box = boxes[b];
        glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
        if (boxDraws[b].isCleared) ClearToBackground(list, saturation);
        const std::size_t endBatch = b + 1 < boxes.size() ? boxDraws[b + 1].firstBatch : boxBatches.size();
        for (std::size_t i = boxDraws[b].firstBatch; i < endBatch; ++i) {
            const Batch& batch = boxBatches[i];
            UseProgram(batch.mode.isTextured, list.Size(), saturation);
            (batch.mode.isBlended ? glEnable : glDisable)(GL_BLEND);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.endIndex - batch.firstIndex), GL_UNSIGNED_INT,
                           BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(boxBatches.size());
}

int GlDevice::Draw(const DrawList& list, Target target, float saturation) {
    Prepare(list, target == Target::Window);
    // A picture painted over for this one is new to the kept picture too, which would not see it so any more.
    const bool isRepainted = std::ranges::any_of(places, [](const Atlas::Place& place) { return place.isRepainted; });
    if (target == Target::Window || isRepainted) kept.isStale = true;
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    BindTarget(target, list.Size());
    return DrawBatches(list, saturation);
}

GlDevice::Redrawn GlDevice::UpdateKept(const DrawList& list, float saturation, bool mayWait) {
    Prepare(list, true);
    BuildTriangles(list);
    const bool isNew = kept.isStale || !kept.isDrawn || kept.size != list.Size() ||
                       kept.background != list.Background() || kept.saturation != saturation ||
                       kept.atlasGeneration != atlas.Generation();
    Changes changes = isNew ? Changes(list.Size()) : FindChanges(kept.triangles, triangles, list.Size());
    if (isNew) {
        changes.changed.AddWhole();
        changes.urgency = 1;
    }
    Redrawn result{.isStill = changes.IsNone(), .isDue = changes.urgency >= 1};
    if (result.isStill) return result;
    if (mayWait && !changes.IsDue()) {
        result.hasWaiting = true;
        result.urgency = changes.urgency;
        return result;
    }

    // Once a picture is made, small moves go with it, which costs less than a picture of their own soon after.
    DamagedArea& area = changes.changed;
    const float smallArea = static_cast<float>(list.Size().x) * static_cast<float>(list.Size().y) * SmallShare;
    std::vector<bool>& waits = waitingGroups;
    waits.assign(changes.groups.size(), false);
    for (std::size_t i = 0; i < changes.groups.size(); ++i) {
        const Changes::Group& group = changes.groups[i];
        // Ambient moves came on the beat, which the picture of it shows whole.
        waits[i] = mayWait && !group.isAmbient && group.urgency < 1 && static_cast<float>(group.area) > smallArea;
        if (waits[i]) {
            result.urgency = std::max(result.urgency, group.urgency);
            continue;
        }
        for (std::uint32_t move = group.firstMove; move < group.endMove; ++move)
            area.Add(changes.moves[move].pixels);
    }

    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    BindTarget(Target::Window, list.Size());
    if (area.IsWhole()) {
        result.drawCalls = DrawBatches(list, saturation);
        result.urgency = 0;
    } else {
        // What waits is still shown as it was, here too, and the next frame is compared with that.
        for (std::size_t i = 0; i < changes.groups.size(); ++i) {
            if (!waits[i]) continue;
            result.hasWaiting = true;
            for (std::uint32_t move = changes.groups[i].firstMove; move < changes.groups[i].endMove; ++move)
                triangles[changes.moves[move].next] = kept.triangles[changes.moves[move].kept];
        }
        // Then the triangles go to the device one by one, as they stand in the list, so that a corner that a
        // waiting one shares with another is drawn with each as it belongs to it.
        if (result.hasWaiting) {
            flatCorners.clear();
            for (const DrawnTriangle& triangle : triangles)
                flatCorners.insert(flatCorners.end(), triangle.corners.begin(), triangle.corners.end());
            glBufferData(GL_ARRAY_BUFFER, std::ssize(flatCorners) * sizeof(Vertex), flatCorners.data(), GL_STREAM_DRAW);
        }
        opaqueCover.clear();
        if (!batches.empty() && !batches[0].mode.isBlended) {
            FindOpaqueCover(std::span(triangles).subspan(batches[0].firstIndex / 3,
                                                         (batches[0].endIndex - batches[0].firstIndex) / 3),
                            opaqueCover);
        }
        // Each box looks for the triangles that reach into it.
        triangleBounds.clear();
        for (const DrawnTriangle& triangle : triangles)
            triangleBounds.push_back(triangle.Bounds());
        // A picture of slow motion alone, as the clouds' drift behind a shop's walls, may change less than it seems.
        result.boxes = result.isDue ? area.Boxes()
                                    : unchangedCovers.LeaveOutHidden(area.Boxes(), triangles, triangleBounds,
                                                                     hidesUnder, kept.triangles);
        result.drawCalls =
            DrawBoxes(list, saturation, result.boxes, result.hasWaiting, !result.isDue, result.triangles);
    }
    // All that changed may lie hidden, and then the kept picture is right as it stands.
    result.isDrawn = area.IsWhole() || !result.boxes.empty();
    kept.isDrawn = true;
    kept.background = list.Background();
    kept.saturation = saturation;
    kept.atlasGeneration = atlas.Generation();
    kept.isStale = false;
    kept.triangles.swap(triangles);
    return result;
}

void GlDevice::ShowKept() const {
    if (kept.isInWindow || kept.framebuffer == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, kept.size.x, kept.size.y, 0, 0, kept.size.x, kept.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlDevice::ReadBack(Target target) const {
    const Vec2i size = target == Target::Offscreen ? offscreenSize : kept.size;
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target == Target::Offscreen ? framebuffer : kept.framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    for (int y = 0; y < bitmap.Height() / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.Width(), &bitmap.At(0, bitmap.Height() - 1 - y));
    }
    for (Color32& pixel : bitmap.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
        }
    }
    return bitmap;
}

void GlDevice::ReleaseOffscreen() {
    ReleaseFramebuffer(framebuffer, renderbuffer);
    offscreenSize = {};
}

void GlDevice::Finish() const {
    glFinish();
}

GlDevice::Mode GlDevice::CheapestMode(const DrawList::Paint& paint, std::span<const DrawList::Vertex> corners) {
    const bool isSolid = paint.kind == DrawList::Paint::Kind::Solid;
    if (!isSolid && !(paint.kind == DrawList::Paint::Kind::Pattern && paint.picture->isOpaque)) return {};
    Rect bounds{corners[0].position, corners[0].position};
    bool isOpaque = true;
    for (const DrawList::Vertex& corner : corners) {
        bounds = bounds.Union({corner.position, corner.position});
        isOpaque = isOpaque && corner.color.a == 255;
    }
    return bounds.Width() * bounds.Height() < LargeArea ? Mode{} : Mode{!isSolid, !isOpaque};
}

void GlDevice::BuildBatches(const DrawList& list) {
    const auto runs = list.Runs();
    vertices.resize(list.Vertices().size());
    batches.clear();
    runModes.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool isLast = i + 1 == runs.size();
        const std::size_t endVertex = isLast ? vertices.size() : runs[i + 1].firstVertex;
        const auto corners = list.Vertices().subspan(runs[i].firstVertex, endVertex - runs[i].firstVertex);
        const Atlas::Place& place = places[i];
        Vertex* next = &vertices[runs[i].firstVertex];
        for (const DrawList::Vertex& corner : corners) {
            const Vec2 point = place.origin + corner.texel * place.perTexel;
            *next++ = {corner.position, {point.x, point.y, place.page}, corner.color};
        }

        const Mode mode = batches.size() < MaxBatches ? CheapestMode(runs[i].paint, corners) : Mode{};
        runModes.push_back(mode);
        if (batches.empty() || batches.back().mode != mode) batches.push_back({mode, runs[i].firstIndex});
        batches.back().endIndex = isLast ? static_cast<std::uint32_t>(list.Indices().size()) : runs[i + 1].firstIndex;
    }
}

void GlDevice::BuildTriangles(const DrawList& list) {
    const auto runs = list.Runs();
    const auto indices = list.Indices();
    triangles.clear();
    triangles.reserve(indices.size() / 3);
    hidesUnder.clear();
    for (std::size_t i = 0; i < runModes.size(); ++i) {
        // Of an opaque picture each texel that is sampled is opaque, and a pattern's edges are wrapped, not faded.
        const DrawList::Paint& paint = runs[i].paint;
        const bool hides = !paint.colorSwap &&
                           (paint.kind == DrawList::Paint::Kind::Solid ||
                            (paint.kind == DrawList::Paint::Kind::Pattern && paint.picture && paint.picture->isOpaque));
        const std::uint32_t mode = (runModes[i].isTextured ? 1u : 0u) | (runModes[i].isBlended ? 2u : 0u) |
                                   (places[i].isRepainted ? DrawnTriangle::Repainted : 0u) |
                                   (runs[i].paint.isAmbient ? DrawnTriangle::Ambient : 0u);
        // Where a box is drawn, what lies under it all over the box cannot show: a plain colour, or an opaque
        // pattern that meets itself on every side, as it fills its padding there too, with opaque corners.
        const bool isOpaquePaint = hides && (paint.kind == DrawList::Paint::Kind::Solid ||
                                             (paint.picture->pageSize.x <= paint.picture->painted.Size().x &&
                                              paint.picture->pageSize.y <= paint.picture->painted.Size().y));
        const std::size_t end = i + 1 == runs.size() ? indices.size() : runs[i + 1].firstIndex;
        for (std::size_t index = runs[i].firstIndex; index + 3 <= end; index += 3) {
            DrawnTriangle& triangle = triangles.emplace_back(DrawnTriangle{
                {vertices[indices[index]], vertices[indices[index + 1]], vertices[indices[index + 2]]}, mode});
            if (isOpaquePaint &&
                std::ranges::all_of(triangle.corners, [](const Vertex& at) { return at.color.a == 255; })) {
                triangle.mode |= DrawnTriangle::Opaque;
            }
            hidesUnder.push_back(hides);
        }
    }
}

void GlDevice::BindTarget(Target target, Vec2i size) {
    if (target == Target::Offscreen && size != offscreenSize) {
        ReleaseOffscreen();
        MakeFramebuffer(size, framebuffer, renderbuffer);
        offscreenSize = size;
    }
    if (target == Target::Window && kept.isInWindow) {
        kept.size = size;
    } else if (target == Target::Window && size != kept.size) {
        MakeFramebuffer(size, kept.framebuffer, kept.renderbuffer);
        kept.size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target == Target::Offscreen ? framebuffer : kept.framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void GlDevice::UseProgram(bool isTextured, Vec2i size, float saturation) {
    const bool isGraded = saturation < 1;
    GLuint& program = programs[(isTextured ? 1 : 0) + (isGraded ? 2 : 0)];
    if (program == 0) program = BuildProgram(isTextured, isGraded);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "pixelSize"), 2.0f / size.x, 2.0f / size.y);
    glUniform1f(glGetUniformLocation(program, "saturation"), saturation);
}

} // namespace gleanwick
