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
// A box is looked at in strips of so many rows for the parts that a cover hides; smaller boxes and covers, and cuts
// narrower than a strip, are not worth it.
constexpr int StripRows = 16;
constexpr int SmallestHiddenBox = 2'000; // pixels
constexpr float SmallestCover = 4'000;   // pixels
// Boxes are looked up by cells of the screen so many pixels wide and high.
constexpr int CellSize = 32;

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

// Of the corners of the rectangle, numbered x + 2y, the one that a triangle on three of them leaves out; -1 when its
// corners are not three of the rectangle's.
int LeftOutCorner(const DrawnTriangle& triangle, const Rect& rect) {
    unsigned on = 0;
    for (const DrawnTriangle::Corner& corner : triangle.corners) {
        const Vec2 at = corner.position;
        const int x = at.x == rect.min.x ? 0 : at.x == rect.max.x ? 1 : -1;
        const int y = at.y == rect.min.y ? 0 : at.y == rect.max.y ? 1 : -1;
        if (x < 0 || y < 0) return -1;
        on |= 1u << (x + 2 * y);
    }
    return std::popcount(on) == 3 ? std::countr_zero(~on & 15u) : -1;
}

// Whether the rectangles together cover all of the box: strip by strip between their edges, their spans must leave no
// gap. Where two of them meet on an edge, each pixel's centre lies in one of them, so none is left out.
bool Covers(std::span<const Rect> rects, const PixelBox& box) {
    const Rect area{box.min.ToVec2(), box.max.ToVec2()};
    std::vector<float> edges{area.min.y, area.max.y};
    for (const Rect& rect : rects) {
        for (const float y : {rect.min.y, rect.max.y}) {
            if (y > area.min.y && y < area.max.y) edges.push_back(y);
        }
    }
    std::ranges::sort(edges);
    std::vector<std::pair<float, float>> spans;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i + 1] <= edges[i]) continue;
        spans.clear();
        for (const Rect& rect : rects) {
            if (rect.min.y <= edges[i] && rect.max.y >= edges[i + 1]) spans.emplace_back(rect.min.x, rect.max.x);
        }
        std::ranges::sort(spans);
        float reached = area.min.x;
        for (const auto& [from, to] : spans) {
            if (from > reached) break;
            reached = std::max(reached, to);
        }
        if (reached < area.max.x) return false;
    }
    return true;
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

// Bit for bit, and a triangle whose texels were painted over is new.
bool IsIdentical(const DrawnTriangle& a, const DrawnTriangle& b) {
    return a.mode == b.mode && (b.mode & DrawnTriangle::Repainted) == 0 &&
           std::memcmp(a.corners.data(), b.corners.data(), sizeof(a.corners)) == 0;
}

bool Reaches(const Rect& bounds, const Rect& region) {
    return bounds.min.x <= region.max.x && bounds.max.x >= region.min.x && bounds.min.y <= region.max.y &&
           bounds.max.y >= region.min.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the triangle may draw a pixel of the box: its bounds overlap the box's, and no edge of it has all the box on
// its outer side. A pixel's centre lies half a pixel inside the box, so the rasteriser's rounding cannot reach it
// from outside.
bool Reaches(const DrawnTriangle& triangle, const Rect& bounds, const PixelBox& box) {
    const Rect area{box.min.ToVec2(), box.max.ToVec2()};
    if (!Reaches(bounds, area)) return false;
    if (area.Union(bounds) == area) return true;
    const auto& [a, b, c] = triangle.corners;
    const float turn = Cross(b.position - a.position, c.position - a.position);
    if (turn == 0) return true;
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = triangle.corners[i].position;
        const Vec2 along = triangle.corners[(i + 1) % 3].position - from;
        const auto isOutside = [&](Vec2 corner) { return Cross(along, corner - from) * turn < 0; };
        if (isOutside(area.min) && isOutside(area.max) && isOutside({area.min.x, area.max.y}) &&
            isOutside({area.max.x, area.min.y})) {
            return false;
        }
    }
    return true;
}

// The convex quadrilateral of two triangles that share an edge, its corners in order around it.
std::optional<std::array<Vec2, 4>> QuadOf(const DrawnTriangle& a, const DrawnTriangle& b) {
    std::array<bool, 3> isShared{};
    int onlyInB = -1;
    for (int j = 0; j < 3; ++j) {
        bool isInA = false;
        for (int i = 0; i < 3; ++i) {
            if (a.corners[i].position != b.corners[j].position) continue;
            isShared[i] = true;
            isInA = true;
        }
        if (isInA) continue;
        if (onlyInB >= 0) return std::nullopt;
        onlyInB = j;
    }
    if (onlyInB < 0 || std::ranges::count(isShared, true) != 2) return std::nullopt;
    const int onlyInA = static_cast<int>(std::ranges::find(isShared, false) - isShared.begin());
    const std::array quad{a.corners[onlyInA].position, a.corners[(onlyInA + 1) % 3].position,
                          b.corners[onlyInB].position, a.corners[(onlyInA + 2) % 3].position};
    // Each turn the same way round.
    int turns = 0;
    for (int i = 0; i < 4; ++i) {
        const float turn = Cross(quad[(i + 1) % 4] - quad[i], quad[(i + 2) % 4] - quad[(i + 1) % 4]);
        turns += turn > 0 ? 1 : turn < 0 ? -1 : 0;
    }
    if (std::abs(turns) != 4) return std::nullopt;
    return quad;
}

// The columns of the rows from `low` to `high` whose pixels' centres all lie inside the quadrilateral, where it draws
// them: from `first` to `end`, none when `end` is not past `first`. Of a convex shape, what lies within it on each row
// between two rows lies within it on those two.
std::pair<int, int> ColumnsInside(const std::array<Vec2, 4>& quad, int low, int high) {
    const auto span = [&quad](float y) {
        float left = std::numeric_limits<float>::infinity();
        float right = -left;
        for (int i = 0; i < 4; ++i) {
            const Vec2 from = quad[i];
            const Vec2 to = quad[(i + 1) % 4];
            if (y < std::min(from.y, to.y) || y > std::max(from.y, to.y)) continue;
            const float x = from.y == to.y ? from.x : from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
            left = std::min({left, x, from.y == to.y ? to.x : x});
            right = std::max({right, x, from.y == to.y ? to.x : x});
        }
        return std::pair{left, right};
    };
    const auto [lowLeft, lowRight] = span(static_cast<float>(low) + 0.5f);
    const auto [highLeft, highRight] = span(static_cast<float>(high) - 0.5f);
    // A centre on the edge itself may fall to the shape beside it.
    constexpr float Margin = 1e-3f;
    const float left = std::max(lowLeft, highLeft) - 0.5f + Margin;
    const float right = std::min(lowRight, highRight) - 0.5f - Margin;
    if (!(left <= right)) return {0, 0};
    return {static_cast<int>(std::ceil(left)), static_cast<int>(std::floor(right)) + 1};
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

// Of each box, the triangles that reach into it, in their order, found in one pass over them: the screen is cut into
// cells, each with a bit for every box that overlaps it, and a triangle looks only at the boxes of the cells that its
// bounds overlap. One that passes by a box's corner without touching it is left out.
void GlDevice::FindReaching(std::span<const PixelBox> boxes, Vec2i size) {
    const int columns = (size.x + CellSize - 1) / CellSize + 1;
    const int rows = (size.y + CellSize - 1) / CellSize + 1;
    const std::size_t words = (boxes.size() + 63) / 64;
    cellBoxes.assign(static_cast<std::size_t>(columns * rows) * words, 0);
    const auto cellOf = [](float at, int cells) {
        return std::clamp(static_cast<int>(std::clamp(at, -1.0f, 1e6f)) / CellSize, 0, cells - 1);
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PixelBox& box = boxes[i];
        // The cells of its edges too, which a triangle that only touches the box lies in.
        for (int row = cellOf(static_cast<float>(box.min.y), rows); row <= cellOf(static_cast<float>(box.max.y), rows);
             ++row) {
            for (int column = cellOf(static_cast<float>(box.min.x), columns);
                 column <= cellOf(static_cast<float>(box.max.x), columns); ++column) {
                cellBoxes[static_cast<std::size_t>(row * columns + column) * words + i / 64] |= std::uint64_t{1}
                                                                                                << (i % 64);
            }
        }
    }
    reaching.resize(boxes.size());
    for (std::vector<std::uint32_t>& each : reaching)
        each.clear();
    for (std::uint32_t i = 0; i < triangles.size(); ++i) {
        const Rect& bounds = triangleBounds[i];
        // Of one with a corner that is not a number, no pixels are known.
        if (!(bounds.min.x <= bounds.max.x && bounds.min.y <= bounds.max.y)) continue;
        const int firstRow = cellOf(bounds.min.y, rows);
        const int endRow = cellOf(bounds.max.y, rows) + 1;
        const int firstColumn = cellOf(bounds.min.x, columns);
        const int endColumn = cellOf(bounds.max.x, columns) + 1;
        for (std::size_t word = 0; word < words; ++word) {
            std::uint64_t bits = 0;
            for (int row = firstRow; row < endRow; ++row) {
                for (int column = firstColumn; column < endColumn; ++column)
                    bits |= cellBoxes[static_cast<std::size_t>(row * columns + column) * words + word];
            }
            for (; bits != 0; bits &= bits - 1) {
                const std::size_t box = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                if (Reaches(triangles[i], bounds, boxes[box])) reaching[box].push_back(i);
            }
        }
    }
}

// Only the triangles that reach into each box, in their order, which spares the others' corners and setup, and of
// those none that opaque ones drawn later hide all over the box. Where what is drawn first covers the box without
// blending, as a sky does, or opaque shapes cover it, the background would not show, and a software rasteriser is
// spared clearing the box. The corners of all the boxes go to the device at once.
int GlDevice::DrawBoxes(const DrawList& list, float saturation, std::span<const PixelBox> boxes, bool isFlat,
                        bool isSlowMotion, std::int64_t& drawnTriangles) {
    FindReaching(boxes, list.Size());
    const auto indices = list.Indices();
    boxIndices.clear();
    boxBatches.clear();
    boxDraws.clear();
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const PixelBox& box = boxes[b];
        const std::vector<std::uint32_t>& reached = reaching[b];
        const std::size_t firstShown = hiddenLayers.FirstShown(triangles, reached, box);
        BoxDraw& draw = boxDraws.emplace_back();
        draw.isCleared = firstShown == 0 && !Covers(opaqueCover, box);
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
        FindOpaqueCover();
        // Each box looks for the triangles that reach into it.
        triangleBounds.clear();
        for (const DrawnTriangle& triangle : triangles)
            triangleBounds.push_back(triangle.Bounds());
        // A picture of slow motion alone, as the clouds' drift behind a shop's walls, may change less than it seems.
        result.boxes = result.isDue ? area.Boxes() : LeaveOutHidden(area.Boxes());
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

// The rectangles of pairs of triangles that the first batch draws without blending, before anything else.
void GlDevice::FindOpaqueCover() {
    opaqueCover.clear();
    if (batches.empty() || batches[0].mode.isBlended) return;
    for (std::uint32_t index = batches[0].firstIndex; index + 6 <= batches[0].endIndex; index += 6) {
        const DrawnTriangle& first = triangles[index / 3];
        const DrawnTriangle& second = triangles[index / 3 + 1];
        const Rect bounds = first.Bounds().Union(second.Bounds());
        // Two triangles on its corners that leave out opposite ones fill it between them.
        const int a = LeftOutCorner(first, bounds);
        const int b = LeftOutCorner(second, bounds);
        if (a >= 0 && b >= 0 && (a ^ b) == 3) opaqueCover.push_back(bounds);
    }
}

void GlDevice::FindCovers() {
    covers.clear();
    const auto isOpaque = [](const DrawnTriangle& triangle) {
        return std::ranges::all_of(triangle.corners, [](const Vertex& corner) { return corner.color.a == 255; });
    };
    for (std::uint32_t i = 0; i + 1 < triangles.size(); ++i) {
        const DrawnTriangle& first = triangles[i];
        const DrawnTriangle& second = triangles[i + 1];
        if (!hidesUnder[i] || !hidesUnder[i + 1] || !isOpaque(first) || !isOpaque(second)) continue;
        const Rect bounds = triangleBounds[i].Union(triangleBounds[i + 1]);
        if (bounds.Width() * bounds.Height() < SmallestCover) continue;
        if (const auto quad = QuadOf(first, second)) covers.push_back({i++, *quad, bounds});
    }
}

bool GlDevice::IsSameOver(const Cover& cover, std::uint32_t keptFirst, const Rect& region) const {
    const std::vector<DrawnTriangle>& before = kept.triangles;
    std::size_t i = cover.first + 2;
    std::size_t j = keptFirst + 2;
    while (true) {
        while (i < triangles.size() && !Reaches(triangleBounds[i], region))
            ++i;
        while (j < before.size() && !Reaches(keptBounds[j], region))
            ++j;
        if (i == triangles.size() || j == before.size()) return i == triangles.size() && j == before.size();
        if (!IsIdentical(before[j++], triangles[i++])) return false;
    }
}

// Under a cover that the kept picture shows as the new one would, with the same over it, no change shows. Such parts
// are cut off the boxes strip by strip.
std::vector<PixelBox> GlDevice::LeaveOutHidden(std::span<const PixelBox> boxes) {
    std::vector<PixelBox> shown;
    FindCovers();
    keptBounds.clear();
    for (const DrawnTriangle& triangle : kept.triangles)
        keptBounds.push_back(triangle.Bounds());
    constexpr std::uint32_t Unknown = std::numeric_limits<std::uint32_t>::max();
    constexpr std::uint32_t Nowhere = Unknown - 1;
    std::vector<std::uint32_t> keptAt(covers.size(), Unknown);
    const auto findKept = [&](std::size_t index) {
        if (keptAt[index] != Unknown) return keptAt[index];
        const std::uint32_t first = covers[index].first;
        const auto isAt = [&](std::uint32_t j) {
            return j + 1 < kept.triangles.size() && IsIdentical(kept.triangles[j], triangles[first]) &&
                   IsIdentical(kept.triangles[j + 1], triangles[first + 1]);
        };
        // Mostly it stands where it stood.
        if (isAt(first)) return keptAt[index] = first;
        for (std::uint32_t j = 0; j + 1 < kept.triangles.size(); ++j) {
            if (isAt(j)) return keptAt[index] = j;
        }
        return keptAt[index] = Nowhere;
    };
    std::vector<std::size_t> hiding;
    std::vector<std::pair<int, int>> spans;
    for (const PixelBox& box : boxes) {
        const Rect area{box.min.ToVec2(), box.max.ToVec2()};
        hiding.clear();
        for (std::size_t i = 0; i < covers.size() && box.Area() >= SmallestHiddenBox; ++i) {
            if (!covers[i].bounds.Overlaps(area)) continue;
            const std::uint32_t before = findKept(i);
            if (before != Nowhere && IsSameOver(covers[i], before, area.Intersection(covers[i].bounds))) {
                hiding.push_back(i);
            }
        }
        if (hiding.empty()) {
            shown.push_back(box);
            continue;
        }
        const std::size_t firstOfBox = shown.size();
        // A part goes on from the one of the strip before where it has the same columns.
        const auto add = [&](const PixelBox& part) {
            if (part.max.x <= part.min.x) return;
            for (std::size_t i = shown.size(); i-- > firstOfBox;) {
                PixelBox& above = shown[i];
                if (above.max.y == part.min.y && above.min.x == part.min.x && above.max.x == part.max.x) {
                    above.max.y = part.max.y;
                    return;
                }
            }
            shown.push_back(part);
        };
        for (int low = box.min.y; low < box.max.y; low += StripRows) {
            const int high = std::min(low + StripRows, box.max.y);
            // The widest run of columns that covers side by side hide.
            spans.clear();
            for (const std::size_t i : hiding) {
                const auto [first, end] = ColumnsInside(covers[i].corners, low, high);
                const int left = std::max(first, box.min.x);
                const int right = std::min(end, box.max.x);
                if (right > left) spans.emplace_back(left, right);
            }
            std::ranges::sort(spans);
            int from = 0;
            int to = 0;
            for (std::size_t i = 0; i < spans.size();) {
                auto [first, end] = spans[i];
                for (++i; i < spans.size() && spans[i].first <= end; ++i)
                    end = std::max(end, spans[i].second);
                if (end - first > to - from) {
                    from = first;
                    to = end;
                }
            }
            if (to - from < StripRows) {
                add({{box.min.x, low}, {box.max.x, high}});
            } else {
                add({{box.min.x, low}, {from, high}});
                add({{to, low}, {box.max.x, high}});
            }
        }
    }
    return shown;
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
