#pragma once

#include <cstdint>
#include <string_view>

namespace Quorlin::Stage::Gl {

/// Compiles and links a GLSL ES 3.00 program; throws std::runtime_error with the driver's log.
std::uint32_t LinkProgram(std::string_view vertexSource, std::string_view fragmentSource);

}  // namespace Quorlin::Stage::Gl
