/*
 * Answers questions about the GL device by querying the current context on each call, caching
 * nothing.
 */
#include "stage/render/GraphicsInfo.h"

#include <GLES3/gl3.h>

#include "stage/render/Display.h"
#include "stage/render/gl/GlTime.h"

namespace Quorlin::Stage {

std::string GraphicsInfo::DeviceVersion() {
    if (!Display::HasContext()) return {};
    Gl::CallSpan span;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString returns null on an error, which std::string cannot be built from.
    return version ? version : "";
}

int GraphicsInfo::MaxTextureSize() {
    if (!Display::HasContext()) return 0;
    Gl::CallSpan span;
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

}  // namespace Quorlin::Stage
