#pragma once
// A linked shader program; compile and link errors come back with the driver's log.
#include <string>

#include "platform/device/desktop/expected.h"
#include "platform/device/desktop/gl_api.h"

namespace engine {

class GlProgram {
public:
    static Expected<GlProgram> Build(const std::string& name, const std::string& vertexSource,
                                     const std::string& fragmentSource);

    GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { gl::UseProgram(id_); }
    GLint Uniform(const char* name) const { return gl::GetUniformLocation(id_, name); }

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace engine
