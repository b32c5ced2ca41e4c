#include "engine/render/gl_device.h"

#include "engine/assets/picture.h"
#include "engine/assets/texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace gleanwick {

namespace {

constexpr float LargeArea = 60'000; // pixels
constexpr std::size_t MaxBatches = 20;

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

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

GlDevice::GlDevice() {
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
    for (const GLuint program : programs)
        glDeleteProgram(program);
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

int GlDevice::Draw(const DrawList& list, Target target, float saturation) {
    // A texture that is painted on demand draws with this device, so that has to happen first.
    for (const DrawList::Run& run : list.Runs()) {
        if (run.paint.texture) run.paint.texture->Pixels();
    }
    atlas.PlaceAll(list.Runs(), target == Target::Window, places);
    BuildBatches(list);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);

    BindTarget(target, list.Size());
    const Color back = list.Background();
    const float grey = back.r * 0.30f + back.g * 0.59f + back.b * 0.11f;
    const Color clear = Lerp(Color{grey, grey, grey}, back, saturation) * back.a;
    glClearColor(clear.r, clear.g, clear.b, back.a);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Batch& batch : batches) {
        UseProgram(batch.mode.isTextured, list.Size(), saturation);
        (batch.mode.isBlended ? glEnable : glDisable)(GL_BLEND);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.endIndex - batch.firstIndex), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    return static_cast<int>(batches.size());
}

Bitmap GlDevice::ReadBack() const {
    Bitmap bitmap(offscreenSize.x, offscreenSize.y);
    glReadPixels(0, 0, offscreenSize.x, offscreenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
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
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    framebuffer = renderbuffer = 0;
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
        if (batches.empty() || batches.back().mode != mode) batches.push_back({mode, runs[i].firstIndex});
        batches.back().endIndex = isLast ? static_cast<std::uint32_t>(list.Indices().size()) : runs[i + 1].firstIndex;
    }
}

void GlDevice::BindTarget(Target target, Vec2i size) {
    if (target == Target::Offscreen && size != offscreenSize) {
        ReleaseOffscreen();
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("The graphics driver cannot draw a picture of that size.");
        }
        offscreenSize = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target == Target::Offscreen ? framebuffer : 0);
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
