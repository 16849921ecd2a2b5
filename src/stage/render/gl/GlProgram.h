#pragma once

#include <cstdint>
#include <string_view>

namespace Quorlin::Stage::Gl {

/// Compiles and links a GLSL ES 3.00 program; throws std::runtime_error with the driver's log.
std::uint32_t LinkProgram(std::string_view vertexSource, std::string_view fragmentSource);

/// Points the bound vertex array's attributes 0-3 at the fields of the draw list's `Vertex`
/// (position, uv, colour, grey) in the bound array buffer; a program that reads fewer ignores the rest.
void BindVertexLayout();

}  // namespace Quorlin::Stage::Gl
