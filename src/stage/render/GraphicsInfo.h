#pragma once

#include <string>

namespace Quorlin::Stage {

/// What the graphics device tells about itself, read from the current context.
class GraphicsInfo {
public:
    /// The device's version text, "OpenGL ES 3.2 Mesa 22.3.6"; empty without a context.
    static std::string DeviceVersion();
    /// The largest texture side the device takes, in pixels; 0 without a context.
    static int MaxTextureSize();
};

}  // namespace Quorlin::Stage
