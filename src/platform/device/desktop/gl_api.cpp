/*
 * Expands the function list twice: once to define each pointer as null, once to fill it by name,
 * so gl:: calls have to wait until LoadGl has succeeded.
 */
#include "platform/device/desktop/gl_api.h"

namespace engine::gl {

#define RB_GL_DEFINE(type, name) type name = nullptr;
RB_GL_FUNCTIONS(RB_GL_DEFINE)
#undef RB_GL_DEFINE

bool LoadGl(ProcLookup lookup, std::string& missing) {
    missing.clear();
#define RB_GL_LOAD(type, name)                         \
    name = reinterpret_cast<type>(lookup("gl" #name)); \
    if (!name) missing += (missing.empty() ? "gl" : ", gl") + std::string(#name);
    RB_GL_FUNCTIONS(RB_GL_LOAD)
#undef RB_GL_LOAD
    return missing.empty();
}

}  // namespace engine::gl
