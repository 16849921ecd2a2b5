/*
 * Joins a texture to a framebuffer, so that pixels drawn here can be sampled like any other
 * texture's. Create goes through Resize, where the colour texture, the depth-stencil buffer and
 * the framebuffer are built together; Release takes them down together. EnsureCreated rebuilds
 * from the size still held after a release. Clear, DrawSprite and ReadPixel change or read pixels
 * only while a framebuffer exists, and leave framebuffer 0 bound afterwards.
 */
#include "stage/render/textures/RenderTexture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "stage/render/Display.h"
#include "stage/render/gl/GlTime.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

Shared<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    auto texture = Core::MakeShared<RenderTexture>();
    texture->_name = std::move(name);
    texture->Resize(width, height);
    return texture;
}

RenderTexture::~RenderTexture() { Release(); }

// The names are deleted only while IsLoaded() holds, so that test comes before Unload(). They are
// zeroed either way, so a second call finds nothing to delete.
void RenderTexture::Release() {
    if (IsLoaded()) {
        Gl::CallSpan span;
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_depthStencil) glDeleteRenderbuffers(1, &_depthStencil);
    }
    _framebuffer = 0;
    _depthStencil = 0;
    Unload();
}

void RenderTexture::Resize(int width, int height) {
    // Tested before Release(), so a bad size throws with the old contents still in place.
    if (width <= 0 || height <= 0) throw std::runtime_error("render texture " + _name + ": empty size");
    Release();
    TextureOptions options;
    options.premultiply = false;
    Allocate(width, height, TextureFormat::Rgba8, nullptr, options);
    // Set by hand, since Allocate gets no pixels to convert and what is drawn later is already
    // premultiplied.
    _premultiplied = true;
    // With no texture there is nothing to attach: _framebuffer stays 0 and the drawing methods
    // return early.
    if (!_handle) return;
    GLenum status = 0;
    {
        Gl::CallSpan span;
        glGenRenderbuffers(1, &_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
        status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // Frees the half-built objects before the throw, so Framebuffer() cannot hand out an
        // incomplete one.
        Release();
        throw std::runtime_error("render texture " + _name + ": framebuffer incomplete");
    }
}

void RenderTexture::EnsureCreated() {
    if (IsLoaded() || _width <= 0 || _height <= 0) return;
    Resize(_width, _height);
}

void RenderTexture::Clear(glm::vec4 color) {
    if (!Framebuffer()) return;
    Gl::CallSpan span;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // glClear respects the scissor box, which would otherwise leave part of the texture unfilled.
    glDisable(GL_SCISSOR_TEST);
    // Premultiplies the straight colour: (1, 0.5, 0, 0.5) is stored as (0.5, 0.25, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::DrawSprite(const Sprite& sprite, const Rect& pixels) {
    const auto& source = sprite.GetTexture();
    // A page that waits for its first draw is decoded now: this copy is its first use.
    if (source && source->IsDeferred()) source->Realize();
    if (source) source->MarkDrawn();
    if (!Framebuffer() || !source || !source->Handle() || pixels.width <= 0 || pixels.height <= 0) return;
    // Both textures keep their rows top first, so the copy keeps the sprite upright. A sprite's
    // lower-left corner has the larger v.
    const glm::vec4 uv = sprite.Uv();
    const float w = static_cast<float>(source->Width()), h = static_cast<float>(source->Height());
    GLuint read = 0;
    Gl::CallSpan span;
    // A blit reads from a framebuffer, not a texture, so the source is attached to a temporary
    // one.
    glGenFramebuffers(1, &read);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source->Handle(), 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glDisable(GL_SCISSOR_TEST);
    // On a 64x64 page, uv (0.25, 0.75, 0.5, 0.25) reads from (16, 16) to (32, 48). A blit does not
    // blend, so alpha is overwritten too.
    glBlitFramebuffer(static_cast<GLint>(uv.x * w), static_cast<GLint>(uv.w * h), static_cast<GLint>(uv.z * w),
                      static_cast<GLint>(uv.y * h), static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y),
                      static_cast<GLint>(pixels.x + pixels.width), static_cast<GLint>(pixels.y + pixels.height),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &read);
}

std::optional<glm::vec4> RenderTexture::ReadPixel(int x, int y) const {
    if (!Framebuffer() || x < 0 || y < 0 || x >= _width || y >= _height) return std::nullopt;
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    Gl::CallSpan span;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.0f;
}

}  // namespace Quorlin::Stage
