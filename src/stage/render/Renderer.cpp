#include "stage/render/Renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "base/Log.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/ScreenCover.h"
#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/render/Drawable.h"
#include "stage/render/gl/GlProgram.h"
#include "stage/render/gl/GlTarget.h"
#include "stage/render/gl/GlTime.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/scene/TypeSlots.h"
#include "stage/scene/World.h"

namespace Quorlin::Stage {

namespace RendererLocal {

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vExtra;
void main() {
    vUv = aUv;
    // aExtra.y: a decor's emission above 1, in 64ths (MeshShading::Decor).
    vColor = vec4(aColor.rgb * aColor.a * (1.0 + aExtra.y * (255.0 / 64.0)), aColor.a);
    vExtra = aExtra.x;
    vec4 p = uViewProjection * vec4(aPosition, 0.0, 1.0);
    gl_Position = vec4(p.xy, 0.0, p.w);
}
)";

// What every fragment shader here begins with: the vertex shader's outputs and the one texture.
constexpr const char* FragmentHead = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vExtra;
uniform sampler2D uTexture;
out vec4 outColor;
)";

constexpr const char* SpriteBody = R"(
uniform float uStraight;
void main() {
    vec4 t = texture(uTexture, vUv);
    t.rgb *= mix(1.0, t.a, uStraight);
    vec4 c = t * vColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey), vExtra);
    outColor = c;
}
)";

// The common case, without straight alpha or grey: the cheapest fragment work.
constexpr const char* PlainSpriteBody = R"(
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr const char* TextBody = R"(
void main() {
    outColor = vColor * texture(uTexture, vUv).r;
}
)";

constexpr const char* MaskBody = R"(
void main() {
    if (texture(uTexture, vUv).a <= vExtra) discard;
    outColor = vec4(0.0);
}
)";

// A tint where the texture is clear: the shapes drawn into the texture are cut out of it.
constexpr const char* CutoutBody = R"(
void main() {
    outColor = vColor * (1.0 - texture(uTexture, vUv).a);
}
)";

/// The stencil use of a batch.
enum class StencilMode : std::uint8_t { Off, Write, Inside, Outside };

struct SortRecord {
    static constexpr int Levels = 4;
    std::array<std::int64_t, Levels> keys;
    std::array<std::uint32_t, Levels> sequences;
    std::uint32_t item;
};

struct GroupLevels {
    int count = 0;
    std::array<std::int64_t, SortRecord::Levels> keys{};
    std::array<std::uint32_t, SortRecord::Levels> sequences{};
};

std::int64_t Compose(SortKey key) {
    return static_cast<std::int64_t>(key.layer) * (std::int64_t(1) << 32) +
           (static_cast<std::int64_t>(key.order) + INT_MAX + 1);
}

bool Less(const SortRecord& a, const SortRecord& b) {
    for (int i = 0; i < SortRecord::Levels; ++i) {
        if (a.keys[i] != b.keys[i]) return a.keys[i] < b.keys[i];
        if (a.sequences[i] != b.sequences[i]) return a.sequences[i] < b.sequences[i];
    }
    return false;
}

/// The world box around a draw's vertices: draws whose boxes do not meet cover no pixel in common,
/// so their order does not change the picture.
struct Box {
    glm::vec2 min{0.0f}, max{0.0f};

    bool Meets(const Box& other) const {
        // Boxes that only touch count as meeting: a pixel on the shared edge may be covered by both.
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    void Add(const Box& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

// True when the box lies wholly beyond one edge of the view: none of its pixels can show. The
// cameras are orthographic, so clip space is an affine map of the plane (w is 1) and the box's
// clip-space extent on each axis is that of its corners, taken term by term.
bool OutsideView(const Box& box, const glm::mat4& viewProjection) {
    auto beyond = [&](int axis) {
        const float ax = viewProjection[0][axis], ay = viewProjection[1][axis], offset = viewProjection[3][axis];
        const float x0 = ax * box.min.x, x1 = ax * box.max.x, y0 = ay * box.min.y, y1 = ay * box.max.y;
        const float low = offset + std::min(x0, x1) + std::min(y0, y1);
        const float high = offset + std::max(x0, x1) + std::max(y0, y1);
        return low > 1.0f || high < -1.0f;
    };
    return beyond(0) || beyond(1);
}

/// Starts a page's decode ahead of its first draw, when it waits for one.
void DecodeAhead(const Texture* texture) {
    // Pages are mutable objects; the draw state only reads them.
    if (texture && texture->IsDeferred() && !texture->IsDecodingAhead()) const_cast<Texture*>(texture)->DecodeAhead();
}

/// How many batches back a draw looks for one that it may join.
constexpr int BatchLookBack = 16;

struct Batch {
    bool clearStencil;  // every stencil value was handed out: start the stencil over first
    GLuint texture;
    bool straight;
    bool grey;  // some vertex has a grey amount: the full sprite shader
    Material material;
    StencilMode stencil;
    std::uint8_t stencilRef;
    bool scissor;
    glm::ivec4 scissorRect;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    Box box;                 // around every draw it holds
    std::int32_t lastPiece;  // the latest of its draws; each piece links to the one before in its batch
};

/// A draw's place in the batches: its vertices, from `base` on, and the batch that draws it.
struct Piece {
    std::uint32_t item;
    std::uint32_t base;
    std::uint32_t batch;
    Box box;
    std::int32_t previousInBatch;  // -1 for the batch's first
};

// The pixels of a clip rectangle in a camera's viewport, for the scissor test.
glm::ivec4 ScissorOf(const Rect& clip, const glm::mat4& viewProjection, glm::ivec4 viewport) {
    glm::vec4 a = viewProjection * glm::vec4(clip.x, clip.y, 0, 1);
    glm::vec4 b = viewProjection * glm::vec4(clip.XMax(), clip.YMax(), 0, 1);
    const glm::vec4 view{viewport};
    float x0 = view.x + (std::min(a.x, b.x) * 0.5f + 0.5f) * view.z;
    float x1 = view.x + (std::max(a.x, b.x) * 0.5f + 0.5f) * view.z;
    float y0 = view.y + (std::min(a.y, b.y) * 0.5f + 0.5f) * view.w;
    float y1 = view.y + (std::max(a.y, b.y) * 0.5f + 0.5f) * view.w;
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
            std::max(0, static_cast<int>(std::lround(x1 - x0))), std::max(0, static_cast<int>(std::lround(y1 - y0)))};
}

// The GL state the warm-up changes: read before it draws and put back after, so that it can run
// between any two frames. Reading selects texture unit 0, whose binding is the one kept.
struct SavedGlState {
    GLint framebuffer = 0, program = 0, texture = 0, activeTexture = 0, vertexArray = 0, arrayBuffer = 0;
    GLint renderbuffer = 0, unpackAlignment = 4;
    GLint viewportBox[4] = {0, 0, 0, 0}, scissorBox[4] = {0, 0, 0, 0};
    GLint blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0;
    GLint stencilFunc = 0, stencilRef = 0, stencilValueMask = 0, stencilWriteMask = 0, stencilClear = 0;
    GLint stencilFail = 0, stencilDepthFail = 0, stencilPass = 0;
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLfloat clearColor[4] = {0, 0, 0, 0};
    bool blend = false, stencilTest = false, scissorTest = false;

    void Capture();
    void Restore() const;
};

void SavedGlState::Capture() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
    glGetIntegerv(GL_VIEWPORT, viewportBox);
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
    glGetIntegerv(GL_STENCIL_FUNC, &stencilFunc);
    glGetIntegerv(GL_STENCIL_REF, &stencilRef);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &stencilValueMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilWriteMask);
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &stencilClear);
    glGetIntegerv(GL_STENCIL_FAIL, &stencilFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &stencilDepthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &stencilPass);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    blend = glIsEnabled(GL_BLEND);
    stencilTest = glIsEnabled(GL_STENCIL_TEST);
    scissorTest = glIsEnabled(GL_SCISSOR_TEST);
}

void SavedGlState::Restore() const {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glUseProgram(static_cast<GLuint>(program));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(activeTexture));
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
    glViewport(viewportBox[0], viewportBox[1], viewportBox[2], viewportBox[3]);
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                        static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
    glStencilFunc(static_cast<GLenum>(stencilFunc), stencilRef, static_cast<GLuint>(stencilValueMask));
    glStencilOp(static_cast<GLenum>(stencilFail), static_cast<GLenum>(stencilDepthFail),
                static_cast<GLenum>(stencilPass));
    glStencilMask(static_cast<GLuint>(stencilWriteMask));
    glClearStencil(stencilClear);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    enable(GL_BLEND, blend);
    enable(GL_STENCIL_TEST, stencilTest);
    enable(GL_SCISSOR_TEST, scissorTest);
}

}  // namespace RendererLocal
using namespace RendererLocal;

struct Renderer::Impl {
    bool ready = false;
    static constexpr int ProgramCount = 5;
    GLuint programs[ProgramCount] = {0, 0, 0, 0, 0};  // plain sprite, text, mask, full sprite, cut-out
    GLint viewProjection[ProgramCount] = {-1, -1, -1, -1, -1};
    bool usesStencil = false;
    GLint straight = -1;
    // A vertex array with its two buffers and what they hold. Each camera of a frame draws from
    // its own, in camera order, so a pass whose vertices and indices are those its buffers
    // already hold (a screen at rest) hands the driver nothing new.
    struct Stream {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    static constexpr std::size_t MaxStreams = 8;  // cameras past this share the last ones
    std::vector<Stream> streams;
    std::size_t nextStream = 0;  // this frame's next stream, in camera order
    GLuint white = 0;

    DrawList list;
    std::vector<SortRecord> records;
    std::vector<GroupLevels> groupLevels;
    std::vector<std::uint8_t> groupStencil;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> batchCursor;
    std::vector<Texture*> deferred;        // this camera's pages still to decode (kept for its capacity)
    std::vector<Drawable*> nodeDrawables;  // the drawables of the node being visited
    // What each type of component is to the walk, found by a cast once a type: a cast down a
    // hierarchy searches the type's bases, and the walk meets every component for every camera.
    enum Kind : std::uint8_t { Other, IsDrawable, IsGroup };
    std::unordered_map<const std::type_info*, Kind> kinds;
    TypeSlots<Kind> kindSlots;  // the kinds met last, before the map
    Kind KindOf(const Component& component);
    std::uint8_t nextStencil = 1;
    bool streamPages = false;  // this frame's screen cameras do not wait for pages (Pages::Stream)
    bool streaming = false;    // the camera being drawn does not
    int waiting = 0;           // draws it left out for them
    glm::mat4 viewProjectionMatrix{1.0f};
    glm::ivec4 viewport{0};

    void Init();
    void WarmUp();
    /// Draws one triangle into the bound warm-up target with each program, blend and stencil test
    /// the frames use, sampling each kind of page and the glyph atlas.
    void WarmUpDraws(std::span<const GLuint> pages, GLuint glyphs, int size);
    void Release();
    void Traverse(const Camera& camera);
    void Visit(const Node& node, const Camera& camera, bool faded);
    void Sort();
    void RealizeDeferred();
    void BuildBatches(const glm::mat4& viewProjection, glm::ivec4 viewport);
    /// How a list item meets the stencil: a mask writes its group's value (handed out on first
    /// use, the stencil cleared when all 255 are taken), a masked item tests its nearest masking
    /// group's. False for an item to leave out: one visible only inside a mask that none holds.
    bool StencilFor(const DrawList::Item& item, std::span<const DrawList::Group> groups, StencilMode& stencil,
                    std::uint8_t& ref, bool& clearStencilNext);
    int JoinableBatch(const Batch& draw) const;
    bool Covers(const Batch& batch, const Box& box) const;
    void WriteIndices();
    Stream& NextStream();
    /// True when the stream's buffers hold this pass's vertices and indices already.
    bool Holds(const Stream& stream) const;
    /// Binds the stream and fills its buffers with this pass's vertices and indices unless held.
    void Upload(Stream& stream, bool held);
    /// Keeps a copy of what the stream's buffers now hold.
    void Keep(Stream& stream) const;
    void Submit(const glm::mat4& viewProjection, RenderStats& stats);
};

Renderer& Renderer::Instance() {
    // Never destroyed: a display closed during static destruction may still call it.
    static Renderer* renderer = new Renderer();
    return *renderer;
}

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {
    _impl->records.reserve(4096);
    _impl->vertices.reserve(16384);
    _impl->indices.reserve(24576);
    _impl->batches.reserve(256);
    _impl->groupLevels.reserve(1024);
    _impl->groupStencil.reserve(1024);
}

Renderer::~Renderer() = default;

void Renderer::Impl::Init() {
    if (ready) return;
    Gl::CallSpan span;
    const char* bodies[ProgramCount] = {PlainSpriteBody, TextBody, MaskBody, SpriteBody, CutoutBody};
    for (int i = 0; i < ProgramCount; ++i)
        programs[i] = Gl::LinkProgram(VertexSource, std::string(FragmentHead) + bodies[i]);
    for (int i = 0; i < ProgramCount; ++i) {
        glUseProgram(programs[i]);
        viewProjection[i] = glGetUniformLocation(programs[i], "uViewProjection");
        glUniform1i(glGetUniformLocation(programs[i], "uTexture"), 0);
    }
    straight = glGetUniformLocation(programs[3], "uStraight");
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    ready = true;
    WarmUp();
}

void Renderer::Impl::WarmUpDraws(std::span<const GLuint> pages, GLuint glyphs, int size) {
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Part of a target: a camera's viewport, a batch's stencil restart.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, size / 2, size / 2);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClear(GL_COLOR_BUFFER_BIT);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    const glm::mat4 identity(1.0f);
    const StencilMode tests[] = {StencilMode::Off, StencilMode::Inside, StencilMode::Outside};
    auto draw = [&](int program, bool additive, StencilMode stencil, GLuint sampled) {
        glUseProgram(programs[program]);
        glUniformMatrix4fv(viewProjection[program], 1, GL_FALSE, glm::value_ptr(identity));
        glBindTexture(GL_TEXTURE_2D, sampled);
        if (additive)
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (stencil == StencilMode::Off) {
            glDisable(GL_STENCIL_TEST);
        } else {
            glEnable(GL_STENCIL_TEST);
            if (stencil == StencilMode::Write)
                glStencilFunc(GL_ALWAYS, 1, 0xFF);
            else
                glStencilFunc(stencil == StencilMode::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, stencil == StencilMode::Write ? GL_REPLACE : GL_KEEP);
        }
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // Sprites (the plain and the full program), plain or additive, in or out of a mask.
    for (int program : {0, 3})
        for (bool additive : {false, true})
            for (StencilMode stencil : tests) {
                draw(program, additive, stencil, white);
                for (GLuint page : pages) draw(program, additive, stencil, page);
            }
    for (StencilMode stencil : tests) {
        draw(1, false, stencil, glyphs);
        draw(4, false, stencil, white);
        for (GLuint page : pages) draw(4, false, stencil, page);
    }
    // Masks write the stencil only.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    draw(2, false, StencilMode::Write, white);
    for (GLuint page : pages) draw(2, false, StencilMode::Write, page);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::Impl::WarmUp() {
    if (!ready || !Display::HasContext()) return;
    Gl::CallSpan span;
    SavedGlState saved;
    saved.Capture();

    // A target of the screen's formats (and a render texture's): colour RGBA8, depth and stencil.
    constexpr int kSize = 4;
    Gl::RenderbufferTarget target;
    const bool complete = target.Make(kSize, kSize);

    // The kinds of texture drawn, as the driver tells them apart: the blank white one, pages (a
    // width of a power of two, any height), square pages and render textures of any size; text
    // samples the single-channel glyph atlas.
    struct Kind {
        int width, height;
        bool alpha;
    };
    constexpr Kind kKinds[] = {{2, 3, false}, {2, 2, false}, {3, 5, false}, {2, 2, true}};
    GLuint textures[std::size(kKinds)] = {};
    glGenTextures(static_cast<GLsizei>(std::size(kKinds)), textures);
    const std::vector<std::uint8_t> zeros(64, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        const Kind& kind = kKinds[i];
        if (kind.alpha)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kind.width, kind.height, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kind.width, kind.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         zeros.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // One clear triangle over the target: it draws nothing anyone sees.
    Vertex triangle[3];
    triangle[0].x = triangle[0].y = triangle[1].y = triangle[2].x = -1;
    triangle[1].x = triangle[2].y = 3;
    for (Vertex& vertex : triangle) vertex.color = 0;
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
    Gl::BindVertexLayout();

    if (complete) {
        const std::size_t pageKinds = std::size(kKinds) - 1;  // the last kind is the glyph atlas
        WarmUpDraws(std::span<const GLuint>(textures, pageKinds), textures[pageKinds], kSize);
    }

    glBindVertexArray(0);
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &buffer);
    glDeleteTextures(static_cast<GLsizei>(std::size(kKinds)), textures);
    target.Delete();

    saved.Restore();
}

void Renderer::WarmUp() {
    if (!Display::HasContext()) return;
    // Making the programs warms them up.
    if (!_impl->ready)
        _impl->Init();
    else
        _impl->WarmUp();
}

void Renderer::Impl::Release() {
    if (!ready) return;
    if (Display::HasContext()) {
        Gl::CallSpan span;
        for (GLuint program : programs) glDeleteProgram(program);
        for (const Stream& stream : streams) {
            glDeleteVertexArrays(1, &stream.vao);
            glDeleteBuffers(1, &stream.vbo);
            glDeleteBuffers(1, &stream.ibo);
        }
        glDeleteTextures(1, &white);
    }
    streams.clear();
    ready = false;
}

void Renderer::Shutdown() { _impl->Release(); }

Renderer::Impl::Kind Renderer::Impl::KindOf(const Component& component) {
    return kindSlots.Get(component, [this](const Component& c) {
        const std::type_info* type = &typeid(c);
        auto found = kinds.find(type);
        if (found == kinds.end()) {
            const Kind kind = dynamic_cast<const Drawable*>(&c)      ? IsDrawable
                              : dynamic_cast<const CanvasGroup*>(&c) ? IsGroup
                                                                     : Other;
            found = kinds.emplace(type, kind).first;
        }
        return found->second;
    });
}

void Renderer::Impl::Visit(const Node& node, const Camera& camera, bool faded) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    const bool visible = camera.Sees(node.Layer());
    // One cast a component (the walk runs for every camera, every frame): the node's drawables are
    // kept in order, and drawn once the node's canvas group has said whether they are faded.
    const std::size_t first = nodeDrawables.size();
    for (const auto& component : node.Components()) {
        Component* c = component.Get();
        const Kind kind = KindOf(*c);
        if (kind == IsDrawable) {
            auto* drawable = static_cast<Drawable*>(c);
            if (!drawable->Enabled() || drawable->IsDestroyed()) continue;
            if (!drawable->SeenBy(camera)) {
                nodeDrawables.resize(first);
                return;
            }
            nodeDrawables.push_back(drawable);
        } else if (auto* group = kind == IsGroup ? static_cast<const CanvasGroup*>(c) : nullptr;
                   group && group->Enabled() && !group->IsDestroyed()) {
            // A group at alpha 0 leaves nothing of the graphics under it to see (down to a group
            // that ignores its parents): they are not even built.
            faded = (faded && !group->IgnoreParentGroups()) || group->Alpha() <= 0.0f;
        }
    }
    Drawable* wrapping[4];
    int wrapped = 0;
    for (std::size_t i = first; i < nodeDrawables.size(); ++i) {
        Drawable* drawable = nodeDrawables[i];
        if (drawable->WrapsChildren()) {
            if (wrapped == 4) continue;
            Core::Log::Guard([&] { drawable->Draw(list); });
            wrapping[wrapped++] = drawable;
        } else if (visible && !(faded && drawable->FadesWithGroups())) {
            Core::Log::Guard([&] { drawable->Draw(list); });
        } else if (visible) {
            // Hidden by its group for now (a window about to fade in): its page decodes meanwhile.
            DecodeAhead(drawable->MainTexture());
        }
    }
    nodeDrawables.resize(first);
    for (const auto& child : node.Children()) Visit(*child, camera, faded);
    while (wrapped > 0) {
        Drawable* drawable = wrapping[--wrapped];
        Core::Log::Guard([&] { drawable->EndDraw(list); });
    }
}

void Renderer::Impl::Traverse(const Camera& camera) {
    for (const auto& scene : World::Instance().Scenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots()) Visit(*root, camera, false);
    }
}

void Renderer::Impl::Sort() {
    auto groups = list.Groups();
    groupLevels.resize(groups.size());
    groupLevels[0] = GroupLevels{};
    for (std::size_t g = 1; g < groups.size(); ++g) {
        GroupLevels levels = groupLevels[groups[g].parent];
        // Groups nested deeper than the levels sort with their innermost kept ancestor.
        if (levels.count < SortRecord::Levels - 1) {
            levels.keys[levels.count] = Compose(groups[g].key);
            levels.sequences[levels.count] = groups[g].sequence;
            ++levels.count;
        }
        groupLevels[g] = levels;
    }
    auto items = list.Items();
    records.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const GroupLevels& levels = groupLevels[item.group];
        SortRecord& record = records[i];
        record.keys = levels.keys;
        record.sequences = levels.sequences;
        for (int l = levels.count + 1; l < SortRecord::Levels; ++l) record.keys[l] = 0, record.sequences[l] = 0;
        // A mask comes first in its group, so that its stencil is ready for everything after it.
        record.keys[levels.count] = item.maskWrite ? INT64_MIN : Compose(item.key);
        record.sequences[levels.count] = item.sequence;
        record.item = static_cast<std::uint32_t>(i);
    }
    std::sort(records.begin(), records.end(), Less);
}

void Renderer::Impl::RealizeDeferred() {
    deferred.clear();
    for (const auto& item : list.Items()) {
        const Texture* texture = item.state.texture;
        if (!texture || !texture->IsDeferred()) continue;
        // Pages are made mutable objects; the draw state only reads them.
        auto* page = const_cast<Texture*>(texture);
        if (std::find(deferred.begin(), deferred.end(), page) == deferred.end()) deferred.push_back(page);
    }
    // All the pages this camera meets for the first time are decoded together, side by side.
    Texture::Realize(deferred);
}

bool Renderer::Impl::StencilFor(const DrawList::Item& item, std::span<const DrawList::Group> groups,
                                StencilMode& stencil, std::uint8_t& ref, bool& clearStencilNext) {
    stencil = StencilMode::Off;
    ref = 0;
    if (item.maskWrite) {
        if (!groupStencil[item.group]) {
            if (nextStencil == 0) {
                // All 255 values are taken: clear the stencil and hand them out again.
                std::fill(groupStencil.begin(), groupStencil.end(), 0);
                nextStencil = 1;
                clearStencilNext = true;
            }
            groupStencil[item.group] = nextStencil++;
        }
        stencil = StencilMode::Write;
        ref = groupStencil[item.group];
    } else if (item.state.mask != MaskInteraction::None) {
        std::uint32_t g = item.group;
        while (g != 0 && !groups[g].hasMask) g = groups[g].parent;
        const bool masked = groups[g].hasMask && groupStencil[g] != 0;
        if (!masked) {
            if (item.state.mask == MaskInteraction::VisibleInsideMask) return false;  // nothing is inside no mask
        } else {
            stencil =
                item.state.mask == MaskInteraction::VisibleInsideMask ? StencilMode::Inside : StencilMode::Outside;
            ref = groupStencil[g];
        }
    }
    return true;
}

void Renderer::Impl::BuildBatches(const glm::mat4& viewProjectionMatrix, glm::ivec4 viewport) {
    vertices.clear();
    indices.clear();
    batches.clear();
    pieces.clear();
    auto items = list.Items();
    auto groups = list.Groups();
    auto sourceVertices = list.Vertices();
    auto clips = list.Clips();
    groupStencil.assign(groups.size(), 0);
    usesStencil = false;
    nextStencil = 1;
    bool clearStencilNext = false;
    waiting = 0;

    for (const SortRecord& record : records) {
        const auto& item = items[record.item];
        StencilMode stencil = StencilMode::Off;
        std::uint8_t ref = 0;
        if (!StencilFor(item, groups, stencil, ref, clearStencilNext)) continue;
        const std::uint32_t count = item.indexCount == 0 ? item.vertexCount / 4 * 6 : item.indexCount;
        if (count == 0) continue;
        bool grey = false;
        const Vertex* source = sourceVertices.data() + item.firstVertex;
        Box box{{source[0].x, source[0].y}, {source[0].x, source[0].y}};
        for (std::uint32_t v = 0; v < item.vertexCount; ++v) {
            const glm::vec2 p(source[v].x, source[v].y);
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
            grey = grey || source[v].grey != 0;
        }
        // What lies wholly outside the view is not handed to GL: the rooms off screen cost nothing
        // past this test. A mask out of view only marks pixels that nothing here draws.
        // Art off screen is not decoded ahead either: the home screen's neighbouring rooms would hold
        // their pages' pixels at rest (some 11 MB); what slides in streams its pages like any other.
        if (OutsideView(box, viewProjectionMatrix)) continue;
        const Texture* texture = item.state.texture;
        if (texture && texture->IsDeferred()) {
            if (!streaming) {
                // The first page met that waits for its pixels has every such page of the list decoded.
                RealizeDeferred();
            } else if (!const_cast<Texture*>(texture)->RealizeWithoutWaiting()) {
                // Left out until a worker has its pixels; drawn in this frame all the same, so
                // that a screen switch keeps it.
                texture->MarkDrawn();
                ++waiting;
                continue;
            }
        }
        if (texture) texture->MarkDrawn();
        // A texture whose memory went (its atlas was unloaded) draws nothing rather than white.
        if (texture && !texture->IsLoaded() && Display::HasContext()) continue;
        const GLuint handle = texture && texture->Handle() ? texture->Handle() : white;
        const bool straight = texture && texture->Format() == TextureFormat::Rgba8 && !texture->IsPremultiplied();
        const bool scissor = item.clip >= 0;
        const glm::ivec4 scissorRect =
            scissor ? ScissorOf(clips[item.clip], viewProjectionMatrix, viewport) : glm::ivec4{0};

        const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), source, source + item.vertexCount);
        // The grey amount is the alpha cutoff of a mask and means nothing to text.
        if (item.state.material != Material::Sprite && item.state.material != Material::Additive) grey = false;

        const Batch draw{clearStencilNext,
                         handle,
                         straight,
                         grey,
                         item.state.material,
                         stencil,
                         ref,
                         scissor,
                         scissorRect,
                         0,
                         count,
                         box,
                         -1};
        const int joined = clearStencilNext ? -1 : JoinableBatch(draw);
        if (joined >= 0) {
            Batch& batch = batches[static_cast<std::size_t>(joined)];
            batch.indexCount += count;
            batch.grey = batch.grey || grey;
            batch.box.Add(box);
        } else {
            batches.push_back(draw);
            clearStencilNext = false;
            usesStencil = usesStencil || stencil != StencilMode::Off;
        }
        Batch& holder = batches[joined >= 0 ? static_cast<std::size_t>(joined) : batches.size() - 1];
        pieces.push_back(
            Piece{record.item, base, static_cast<std::uint32_t>(&holder - batches.data()), box, holder.lastPiece});
        holder.lastPiece = static_cast<std::int32_t>(pieces.size() - 1);
    }
    WriteIndices();
}

int Renderer::Impl::JoinableBatch(const Batch& draw) const {
    auto same = [&](const Batch& batch) {
        return batch.texture == draw.texture && batch.material == draw.material && batch.stencil == draw.stencil &&
               batch.stencilRef == draw.stencilRef && batch.scissor == draw.scissor &&
               (!draw.scissor || batch.scissorRect == draw.scissorRect) && batch.straight == draw.straight;
    };
    const int last = static_cast<int>(batches.size()) - 1;
    if (last < 0) return -1;
    if (same(batches[static_cast<std::size_t>(last)])) return last;
    // A draw that tests the stencil keeps its place: the masks written between may be its own.
    if (draw.stencil != StencilMode::Off) return -1;
    // Further back, a batch of the same state takes the draw when no draw of a batch after it
    // covers any of the draw's box: the draw then lands on the same pixels over the same colours.
    for (int i = last, steps = 0; i >= 0 && steps < BatchLookBack; --i, ++steps) {
        const Batch& batch = batches[static_cast<std::size_t>(i)];
        if (i != last && same(batch)) return i;
        if (Covers(batch, draw.box)) return -1;
    }
    return -1;
}

bool Renderer::Impl::Covers(const Batch& batch, const Box& box) const {
    // The batch's own box spans the gaps between its draws (a label at each end of a bar): only a
    // draw of it that meets the box keeps a later draw from passing under it.
    if (!batch.box.Meets(box)) return false;
    for (std::int32_t p = batch.lastPiece; p >= 0; p = pieces[static_cast<std::size_t>(p)].previousInBatch)
        if (pieces[static_cast<std::size_t>(p)].box.Meets(box)) return true;
    return false;
}

void Renderer::Impl::WriteIndices() {
    // Each batch's indices lie together, its draws in their sorted order.
    std::uint32_t first = 0;
    batchCursor.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        batches[b].firstIndex = first;
        batchCursor[b] = first;
        first += batches[b].indexCount;
    }
    indices.resize(first);
    auto items = list.Items();
    auto sourceIndices = list.Indices();
    for (const Piece& piece : pieces) {
        const auto& item = items[piece.item];
        std::uint32_t* out = indices.data() + batchCursor[piece.batch];
        if (item.indexCount == 0) {
            for (std::uint32_t q = 0; q < item.vertexCount / 4; ++q, out += 6) {
                const std::uint32_t v = piece.base + q * 4;
                out[0] = v, out[1] = v + 1, out[2] = v + 2, out[3] = v, out[4] = v + 2, out[5] = v + 3;
            }
        } else {
            for (std::uint32_t i = 0; i < item.indexCount; ++i)
                *out++ = piece.base + sourceIndices[item.firstIndex + i];
        }
        batchCursor[piece.batch] = static_cast<std::uint32_t>(out - indices.data());
    }
}

Renderer::Impl::Stream& Renderer::Impl::NextStream() {
    const std::size_t index = std::min(nextStream++, MaxStreams - 1);
    if (index < streams.size()) return streams[index];
    Stream& stream = streams.emplace_back();
    Gl::CallSpan span;
    glGenVertexArrays(1, &stream.vao);
    glGenBuffers(1, &stream.vbo);
    glGenBuffers(1, &stream.ibo);
    glBindVertexArray(stream.vao);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.ibo);
    Gl::BindVertexLayout();
    glBindVertexArray(0);
    return stream;
}

bool Renderer::Impl::Holds(const Stream& stream) const {
    auto same = [](const auto& held, const auto& now) {
        return held.size() == now.size() &&
               (now.empty() || std::memcmp(held.data(), now.data(), now.size() * sizeof(now[0])) == 0);
    };
    return same(stream.vertices, vertices) && same(stream.indices, indices);
}

void Renderer::Impl::Upload(Stream& stream, bool held) {
    glBindVertexArray(stream.vao);
    if (held) return;
    const std::size_t vertexBytes = vertices.size() * sizeof(Vertex);
    const std::size_t indexBytes = indices.size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    // A fresh store for changed contents (orphaning), filled in the same call: the driver never
    // waits for the previous pass's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices.data(), GL_STREAM_DRAW);
}

void Renderer::Impl::Keep(Stream& stream) const {
    stream.vertices.assign(vertices.begin(), vertices.end());
    stream.indices.assign(indices.begin(), indices.end());
}

void Renderer::Impl::Submit(const glm::mat4& viewProjectionMatrix, RenderStats& stats) {
    int currentProgram = -1;
    GLuint currentTexture = 0;
    int currentStraight = -1;
    Material currentBlend = Material::MaskWrite;
    bool blendSet = false;
    StencilMode currentStencil = StencilMode::Off;
    std::uint8_t currentRef = 0;
    bool scissorOn = false;
    glm::ivec4 currentScissor{-1};
    // Each program gets this pass's matrix when it is first used: a pass of plain sprites and text
    // binds two programs, not four.
    bool matrixSet[ProgramCount] = {false, false, false, false, false};
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const Batch& batch : batches) {
        if (batch.clearStencil) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
            glClear(GL_STENCIL_BUFFER_BIT);
            if (!scissorOn) glDisable(GL_SCISSOR_TEST);
            currentScissor = glm::ivec4(-1);
        }
        const int program = batch.material == Material::Text        ? 1
                            : batch.material == Material::MaskWrite ? 2
                            : batch.material == Material::Cutout    ? 4
                            : batch.grey || batch.straight          ? 3
                                                                    : 0;
        if (program != currentProgram) {
            glUseProgram(programs[program]);
            if (!matrixSet[program]) {
                glUniformMatrix4fv(viewProjection[program], 1, GL_FALSE, glm::value_ptr(viewProjectionMatrix));
                matrixSet[program] = true;
            }
            currentProgram = program;
            currentStraight = -1;
        }
        if (program == 3 && currentStraight != int(batch.straight)) {
            glUniform1f(straight, batch.straight ? 1.0f : 0.0f);
            currentStraight = batch.straight;
        }
        if (batch.texture != currentTexture) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            currentTexture = batch.texture;
        }
        if (!blendSet || batch.material != currentBlend) {
            if (batch.material == Material::Additive)
                glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            if (batch.material == Material::MaskWrite)
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            else if (blendSet && currentBlend == Material::MaskWrite)
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            currentBlend = batch.material;
            blendSet = true;
        }
        if (batch.stencil != currentStencil || batch.stencilRef != currentRef) {
            if (batch.stencil == StencilMode::Off) {
                glDisable(GL_STENCIL_TEST);
            } else {
                glEnable(GL_STENCIL_TEST);
                if (batch.stencil == StencilMode::Write) {
                    glStencilFunc(GL_ALWAYS, batch.stencilRef, 0xFF);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
                } else {
                    glStencilFunc(batch.stencil == StencilMode::Inside ? GL_EQUAL : GL_NOTEQUAL, batch.stencilRef,
                                  0xFF);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                }
            }
            currentStencil = batch.stencil;
            currentRef = batch.stencilRef;
        }
        if (batch.scissor != scissorOn) {
            if (batch.scissor)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
            scissorOn = batch.scissor;
        }
        if (batch.scissor && batch.scissorRect != currentScissor) {
            glScissor(batch.scissorRect.x, batch.scissorRect.y, batch.scissorRect.z, batch.scissorRect.w);
            currentScissor = batch.scissorRect;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       // NOLINTNEXTLINE(performance-no-int-to-ptr): GL reads it as a buffer offset
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

const DrawList& Renderer::Collect(const Camera& camera) {
    Impl& impl = *_impl;
    glm::mat4 viewProjection = camera.ViewProjection();
    glm::ivec4 viewport = camera.PixelViewport();
    const int targetHeight = camera.TargetSize().y;
    const bool toTexture = static_cast<bool>(camera.TargetTexture());
    if (toTexture) {
        // Render textures keep image row order (top row first), like every loaded texture.
        viewProjection = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f)) * viewProjection;
        viewport.y = targetHeight - viewport.y - viewport.w;
    }
    impl.viewProjectionMatrix = viewProjection;
    impl.viewport = viewport;
    impl.list.Begin(&camera, camera.ViewProjection(), camera.WorldPerPixel());
    impl.Traverse(camera);
    impl.Sort();
    impl.BuildBatches(viewProjection, viewport);
    return impl.list;
}

int Renderer::PendingBatches() const { return static_cast<int>(_impl->batches.size()); }

void Renderer::RenderCamera(const Camera& camera) {
    if (!Display::HasContext()) return;
    Impl& impl = *_impl;
    impl.Init();
    const auto& target = camera.TargetTexture();
    if (target && !target->Framebuffer()) return;
    Collect(camera);
    const glm::ivec4 viewport = impl.viewport;
    Impl::Stream* stream = impl.batches.empty() ? nullptr : &impl.NextStream();
    const bool held = stream && impl.Holds(*stream);
    RenderStats& stats = _stats;
    {
        // From here on nearly every call is one into GL.
        Gl::CallSpan span;
        glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : Display::ScreenFramebuffer());
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        // Clear only what this camera uses; a scissor only when it draws part of its target.
        const glm::ivec2 targetSize = camera.TargetSize();
        const bool partial =
            viewport.x != 0 || viewport.y != 0 || viewport.z != targetSize.x || viewport.w != targetSize.y;
        GLbitfield clear = impl.usesStencil ? GL_STENCIL_BUFFER_BIT : 0;
        if (camera.ClearFlags() == CameraClear::SolidColor) {
            const glm::vec4 c = camera.BackgroundColor();
            glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            clear |= GL_COLOR_BUFFER_BIT;
        }
        if (clear) {
            if (partial) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
            }
            glStencilMask(0xFF);
            glClearStencil(0);
            glClear(clear);
            glDisable(GL_SCISSOR_TEST);
        }
        if (stream) {
            impl.Upload(*stream, held);
            impl.Submit(impl.viewProjectionMatrix, stats);
        }
    }
    if (stream && !held) impl.Keep(*stream);
    stats.items += static_cast<int>(impl.list.Items().size());
    stats.vertices += static_cast<int>(impl.vertices.size());
    stats.batches += static_cast<int>(impl.batches.size());
    ++stats.cameras;
    stats.waiting += impl.waiting;
}

void Renderer::CollectHidden(const Camera& camera) {
    Impl& impl = *_impl;
    impl.Init();
    Collect(camera);
    _stats.items += static_cast<int>(impl.list.Items().size());
    ++_stats.hidden;
    _stats.waiting += impl.waiting;
}

void Renderer::RenderFrame(Pages pages) {
    _stats = RenderStats{};
    if (!Display::HasContext()) return;
    _impl->Init();
    _impl->nextStream = 0;
    _impl->streamPages = pages == Pages::Stream;
    Texture::BeginFrame();
    auto cameras = Camera::AllCameras();
    // Cameras that draw into textures go first, so the screen shows this frame's contents.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](const Camera* c) { return static_cast<bool>(c->TargetTexture()); });
    // Screen cameras drawn before one whose picture an opaque cover fills whole would be painted
    // over: they are walked (their pages stream and count as drawn) but send nothing to GL.
    const Camera* hiding = ScreenCover::Hiding(cameras);
    bool hidden = hiding != nullptr;
    bool screenDrawn = false;
    for (const Camera* camera : cameras) {
        if (camera == hiding) hidden = false;
        if (!camera->TargetTexture()) screenDrawn = true;
        _impl->streaming = _impl->streamPages && (!camera->TargetTexture() || camera->DrawsLive());
        if (hidden && !camera->TargetTexture())
            CollectHidden(*camera);
        else
            RenderCamera(*camera);
        _impl->streaming = false;
    }
    _impl->streamPages = false;
    if (!screenDrawn) {
        Gl::CallSpan span;
        glBindFramebuffer(GL_FRAMEBUFFER, Display::ScreenFramebuffer());
        const glm::ivec2 size = Camera::ScreenSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

}  // namespace Quorlin::Stage
