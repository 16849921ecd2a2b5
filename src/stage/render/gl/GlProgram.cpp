/*
 * Turns GLSL source into a linked program and describes the vertex format to GL. LinkProgram sends
 * both stages through Compile, and each failure deletes the GL objects made so far before it
 * throws. All of it needs a current GL context.
 */
#include "stage/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "stage/render/DrawList.h"

namespace Quorlin::Stage::Gl {

namespace GlProgramLocal {

GLuint Compile(GLenum type, std::string_view source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null character.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader: ") + log);
    }
    return shader;
}

}  // namespace GlProgramLocal
using namespace GlProgramLocal;

std::uint32_t LinkProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // Compile has already deleted its own failed shader, so only the vertex shader is left to
        // release here.
        glDeleteShader(vertex);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them for deletion and frees them along with
    // the program. This covers the failed link below as well.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("program: ") + log);
    }
    return program;
}

void BindVertexLayout() {
    // Each pointer call records the array buffer bound at that moment, so the buffer must be bound
    // before this runs.
    glEnableVertexAttribArray(0);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL reads it as a buffer offset
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL reads it as a buffer offset
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // The four bytes are normalised, so the shader reads 0 to 1: a byte of 51 arrives as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL reads it as a buffer offset
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL reads it as a buffer offset
                          reinterpret_cast<void*>(offsetof(Vertex, grey)));
}

}  // namespace Quorlin::Stage::Gl
