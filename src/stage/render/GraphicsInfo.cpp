#include "stage/render/GraphicsInfo.h"

#include <GLES3/gl3.h>

#include "stage/render/Display.h"

namespace Quorlin::Stage {

std::string GraphicsInfo::DeviceVersion() {
    if (!Display::HasContext()) return {};
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? version : "";
}

int GraphicsInfo::MaxTextureSize() {
    if (!Display::HasContext()) return 0;
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

}  // namespace Quorlin::Stage
