/*
 * Compiles two shaders, links them into a program and hands it back in a move-only owner. Each
 * failure path deletes the GL objects made so far before returning the driver's log, so a failed
 * Build leaves nothing behind. An id of 0 means the object owns no program.
 */
#include "platform/device/desktop/gl_program.h"

#include <vector>

namespace engine {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero. At least one zeroed byte is kept, so an absent log
    // reads as an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    gl::GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

Expected<GLuint> Compile(GLenum kind, const std::string& text, const std::string& what) {
    GLuint shader = gl::CreateShader(kind);
    const char* source = text.c_str();
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = ShaderLog(shader);
        gl::DeleteShader(shader);
        return DeviceError{"shader " + what + " does not compile: " + log};
    }
    return shader;
}

}  // namespace

Expected<GlProgram> GlProgram::Build(const std::string& name, const std::string& vertexSource,
                                     const std::string& fragmentSource) {
    auto vertex = Compile(GL_VERTEX_SHADER, vertexSource, name + " (vertex)");
    if (!vertex) return DeviceError{vertex.error()};
    auto fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name + " (fragment)");
    if (!fragment) {
        // The vertex shader has already compiled by now and has no other owner.
        gl::DeleteShader(vertex.value());
        return DeviceError{fragment.error()};
    }
    GLuint id = gl::CreateProgram();
    gl::AttachShader(id, vertex.value());
    gl::AttachShader(id, fragment.value());
    gl::LinkProgram(id);
    // GL only marks an attached shader for deletion, so both live until the program is deleted.
    gl::DeleteShader(vertex.value());
    gl::DeleteShader(fragment.value());
    GLint ok = GL_FALSE;
    gl::GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        gl::GetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        gl::GetProgramInfoLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
        gl::DeleteProgram(id);
        return DeviceError{"shader " + name + " does not link: " + std::string(log.data())};
    }
    return GlProgram(id);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this check, assigning an object to itself would delete the program it still holds.
    if (this != &other) {
        if (id_) gl::DeleteProgram(id_);
        id_ = other.id_;
        // Leaves the source empty, so its destructor does not delete the program that moved here.
        other.id_ = 0;
    }
    return *this;
}

GlProgram::~GlProgram() {
    if (id_) gl::DeleteProgram(id_);
}

}  // namespace engine
