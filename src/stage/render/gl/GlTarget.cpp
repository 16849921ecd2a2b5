/*
 * Creates and deletes an offscreen framebuffer with its two renderbuffers, keeping their GL names
 * in the struct.
 */
#include "stage/render/gl/GlTarget.h"

#include <GLES3/gl3.h>

namespace Quorlin::Stage::Gl {

// Overwrites the three names without looking at them, so a target already made needs Delete before
// it is made again.
bool RenderbufferTarget::Make(int width, int height) {
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // The packed format holds depth and stencil together, so one renderbuffer serves both through
    // the combined attachment.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderbufferTarget::Delete() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteRenderbuffers(1, &color);
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    // Zeroed names make a second Delete do nothing.
    framebuffer = color = depthStencil = 0;
}

}  // namespace Quorlin::Stage::Gl
