/*
 * Wraps a texture in a GL framebuffer with its own depth and stencil storage. Create sets the name
 * before calling Resize, whose errors quote it. Resize and the destructor both go through Release,
 * so the old GL objects go before new ones are made.
 */
#include "stage/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "stage/render/Display.h"

namespace Quorlin::Stage {

Shared<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    auto texture = Core::MakeShared<RenderTexture>();
    texture->_name = std::move(name);
    texture->Resize(width, height);
    return texture;
}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
    if (IsLoaded()) {
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_depthStencil) glDeleteRenderbuffers(1, &_depthStencil);
    }
    // Zeroed even when nothing was deleted, so that a repeated Release finds no stale names.
    _framebuffer = 0;
    _depthStencil = 0;
    Unload();
}

void RenderTexture::Resize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("render texture " + _name + ": empty size");
    Release();
    TextureOptions options;
    options.premultiply = false;
    Allocate(width, height, TextureFormat::Rgba8, nullptr, options);
    // Allocate got no pixels to convert; the flag describes what will be drawn in later.
    _premultiplied = true;
    // Without a GL texture there is nothing to attach, and Framebuffer() answers 0.
    if (!_handle) return;
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        throw std::runtime_error("render texture " + _name + ": framebuffer incomplete");
    }
}

}  // namespace Quorlin::Stage
