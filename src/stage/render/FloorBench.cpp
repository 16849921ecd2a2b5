/*
 * Fills quads on the CPU and hands them to GL without a DrawList, a camera or batching. The
 * constructor makes what stays the same between frames: program, textures and indices. DrawFrame
 * then rewrites the vertices, uploads them and draws. Quad 0 is the background and quads 1 to
 * TileCount are the tiles; the vertex array, the indices and the draw offsets all rely on that
 * order.
 */
#include "stage/render/FloorBench.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/render/DrawList.h"
#include "stage/render/gl/GlProgram.h"
#include "stage/render/gl/GlTime.h"

namespace Quorlin::Stage {

namespace FloorBenchLocal {

// Maps pixels, counted from the lower-left corner, straight to clip space: on a screen 1000 wide,
// x = 250 becomes 250 / 1000 * 2 - 1 = -0.5. The locations must match what Gl::BindVertexLayout
// sets.
constexpr const char* FloorVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* FloorFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

constexpr int TileArtPixels = FloorBench::TilePixels * 2;  // art is drawn at twice its size
constexpr int Columns = 15;

// The pixels must hold width * height * 4 bytes. The caller owns the returned name, and the
// texture stays bound.
GLuint MakeTexture(int width, int height, const std::vector<std::uint8_t>& premultiplied) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    // There are no mipmaps, and GL's default minifying filter needs them: left at that default,
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// A rounded cream tile with a soft edge, premultiplied.
std::vector<std::uint8_t> TileArt() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(TileArtPixels) * TileArtPixels * 4);
    const float half = TileArtPixels * 0.5f, radius = TileArtPixels * 0.18f;
    for (int y = 0; y < TileArtPixels; ++y)
        for (int x = 0; x < TileArtPixels; ++x) {
            // How far the pixel lies past the inner box on each axis, 0 within it; only near the
            // corners do both count, which rounds them.
            const float dx = std::max(std::abs(static_cast<float>(x) + 0.5f - half) - (half - radius), 0.0f);
            const float dy = std::max(std::abs(static_cast<float>(y) + 0.5f - half) - (half - radius), 0.0f);
            // A side of 172 gives half 86 and radius 30.96. Midway down the left edge dx is 85.5 -
            // 55.04 = 30.46, so alpha is 0.5; the corner pixel's distance is about 43.1, so alpha
            // clamps to 0.
            const float alpha = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * TileArtPixels + x) * 4];
            p[0] = static_cast<std::uint8_t>(255 * alpha);
            p[1] = static_cast<std::uint8_t>(247 * alpha);
            p[2] = static_cast<std::uint8_t>(234 * alpha);
            p[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    return pixels;
}

/// A sky gradient, one column stretched over the screen.
std::vector<std::uint8_t> BackgroundPixels(int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Needs a height of at least 2, because of the divisor. Row 0 becomes (120, 190, 250) and
        // the last row (200, 230, 190).
        const float t = static_cast<float>(y) / static_cast<float>(height - 1);
        pixels[y * 4 + 0] = static_cast<std::uint8_t>(120 + 80 * t);
        pixels[y * 4 + 1] = static_cast<std::uint8_t>(190 + 40 * t);
        pixels[y * 4 + 2] = static_cast<std::uint8_t>(250 - 60 * t);
        pixels[y * 4 + 3] = 255;
    }
    return pixels;
}

}  // namespace FloorBenchLocal
using namespace FloorBenchLocal;

struct FloorBench::Impl {
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0, tile = 0, background = 0;
    GLint screen = -1;
    std::vector<Vertex> vertices;
};

FloorBench::FloorBench() : _impl(std::make_unique<Impl>()) {
    if (!Display::HasContext()) throw std::runtime_error("the floor needs an open display");
    Impl& impl = *_impl;
    impl.program = Gl::LinkProgram(FloorVertex, FloorFragment);
    glUseProgram(impl.program);
    glUniform1i(glGetUniformLocation(impl.program, "uTexture"), 0);
    impl.screen = glGetUniformLocation(impl.program, "uScreen");
    impl.tile = MakeTexture(TileArtPixels, TileArtPixels, TileArt());
    impl.background = MakeTexture(1, 256, BackgroundPixels(256));
    impl.vertices.resize(static_cast<std::size_t>(TileCount + 1) * 4);
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(TileCount + 1) * 6);
    // Corners run lower-left, lower-right, upper-right, upper-left, so a quad splits into corners
    // 0-1-2 and 0-2-3: quad 1 gives 4, 5, 6, 4, 6, 7.
    for (std::uint32_t q = 0; q <= TileCount; ++q)
        indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
    glGenVertexArrays(1, &impl.vao);
    glGenBuffers(1, &impl.vbo);
    glGenBuffers(1, &impl.ibo);
    glBindVertexArray(impl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl.vbo);
    // The vertex array records this binding, so it has to be bound already; DrawFrame binds only
    // the array and finds the indices through it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    Gl::BindVertexLayout();
    glBindVertexArray(0);
}

FloorBench::~FloorBench() {
    // GL names cannot be deleted without a context; the Impl itself is freed either way.
    if (!Display::HasContext()) return;
    Impl& impl = *_impl;
    glDeleteProgram(impl.program);
    glDeleteVertexArrays(1, &impl.vao);
    glDeleteBuffers(1, &impl.vbo);
    glDeleteBuffers(1, &impl.ibo);
    glDeleteTextures(1, &impl.tile);
    glDeleteTextures(1, &impl.background);
}

void FloorBench::DrawFrame(float time) {
    Impl& impl = *_impl;
    _drawCalls = 0;
    const glm::vec2 size = Camera::ScreenSize();
    const glm::vec2 full[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
    // v is 1 at the bottom and 0 at the top, which puts the texture's first row at the top of the
    // screen.
    WriteQuad(impl.vertices.data(), full, {0, 1, 1, 0}, 0xFFFFFFFFu);
    const float tile = static_cast<float>(TilePixels);
    constexpr int Rows = TileCount / Columns + 1;  // the last row is partly filled
    const float stepX = size.x / static_cast<float>(Columns), stepY = size.y / static_cast<float>(Rows);
    for (int i = 0; i < TileCount; ++i) {
        // Sine and cosine of one phase carry a tile round a circle of radius 6 pixels in about
        // 3.14 seconds; 0.37 radians per index keeps neighbours out of step.
        const float phase = time * 2.0f + static_cast<float>(i) * 0.37f;
        const float x = (static_cast<float>(i % Columns) + 0.5f) * stepX + std::sin(phase) * 6.0f;
        const int row = i / Columns;
        const float y = (static_cast<float>(row) + 1.0f) * stepY + std::cos(phase) * 6.0f;
        const glm::vec2 corners[4] = {{x - tile / 2, y - tile / 2},
                                      {x + tile / 2, y - tile / 2},
                                      {x + tile / 2, y + tile / 2},
                                      {x - tile / 2, y + tile / 2}};
        WriteQuad(impl.vertices.data() + static_cast<std::ptrdiff_t>(i + 1) * 4, corners, {0, 1, 1, 0}, 0xF2FFFFFFu);
    }
    Gl::CallSpan span;
    glBindFramebuffer(GL_FRAMEBUFFER, Display::ScreenFramebuffer());
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(impl.program);
    glUniform2f(impl.screen, size.x, size.y);
    glBindVertexArray(impl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl.vbo);
    const auto bytes = static_cast<GLsizeiptr>(impl.vertices.size() * sizeof(Vertex));
    // The null upload asks for a fresh store, so the driver need not wait for draws still reading
    // the last frame's vertices.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, impl.vertices.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, impl.background);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
    // Tiles come second to blend over the background; their draw starts 24 bytes in, past its 6
    // indices.
    glBindTexture(GL_TEXTURE_2D, impl.tile);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL reads it as a buffer offset
    glDrawElements(GL_TRIANGLES, TileCount * 6, GL_UNSIGNED_INT, reinterpret_cast<void*>(6 * sizeof(std::uint32_t)));
    ++_drawCalls;
    glBindVertexArray(0);
}

}  // namespace Quorlin::Stage
