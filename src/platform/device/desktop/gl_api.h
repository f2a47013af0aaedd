/*
 * Keeps the list of OpenGL functions in one place, as a macro that applies a given X to each pair
 * of pointer type and name. Here the list is expanded once, to declare a pointer for each
 * function; RB_GL_FUNCTIONS stays defined, so a file that includes this header can expand it again
 * with an X of its own. A new function needs one more line in the list, and each expansion then
 * takes it in. The pointer types come from whichever GL header the platform selects, so a type
 * named in the list has to exist in both.
 */
#pragma once
// The OpenGL 3.3 core functions the renderer uses, loaded through the window system at run
// time (our own small loader: the same code then works with any driver, and nothing links to
// a particular GL library's exports). Call them as gl::Clear(...), after LoadGl().
// In the browser the same calls go to WebGL 2, whose OpenGL ES 3 names they share.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

#include <string>

// X(type of the pointer, name without the "gl" prefix)
#define RB_GL_FUNCTIONS(X)                                       \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)               \
    X(PFNGLBINDSAMPLERPROC, BindSampler)                         \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                         \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                 \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                             \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
    X(PFNGLCLEARPROC, Clear)                                     \
    X(PFNGLCLEARCOLORPROC, ClearColor)                           \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLCULLFACEPROC, CullFace)                               \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)         \
    X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                   \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                             \
    X(PFNGLDEPTHMASKPROC, DepthMask)                             \
    X(PFNGLDISABLEPROC, Disable)                                 \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                           \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                       \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)     \
    X(PFNGLENABLEPROC, Enable)                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLFINISHPROC, Finish)                                   \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
    X(PFNGLFRONTFACEPROC, FrontFace)                             \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)               \
    X(PFNGLGENSAMPLERSPROC, GenSamplers)                         \
    X(PFNGLGENTEXTURESPROC, GenTextures)                         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
    X(PFNGLGETERRORPROC, GetError)                               \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSTRINGPROC, GetString)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                           \
    X(PFNGLREADPIXELSPROC, ReadPixels)                           \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)         \
    X(PFNGLSAMPLERPARAMETERFPROC, SamplerParameterf)             \
    X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)             \
    X(PFNGLSCISSORPROC, Scissor)                                 \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                     \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv)                           \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                           \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)         \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLVIEWPORTPROC, Viewport)

namespace engine::gl {

// Turns one entry of the list into a declaration: X(PFNGLCLEARPROC, Clear) becomes extern
// PFNGLCLEARPROC Clear; and is called as gl::Clear(...). The semicolon belongs to the macro
// because the list puts nothing between its entries.
#define RB_GL_DECLARE(type, name) extern type name;
// Expanded inside engine::gl, so that short names such as Enable, Finish or Clear do not clash
// with others in the program. These are declarations only: each pointer needs exactly one
// definition in some source file, and the files that include this header then share it. An entry
// added to the list without such a definition compiles but fails to link where it is used. The
// helper macro is undefined straight after, which leaves its name free.
RB_GL_FUNCTIONS(RB_GL_DECLARE)
#undef RB_GL_DECLARE

// Looks every function up through the current context's window system; false, with the
// names that are missing in `missing`, when the driver lacks some.
using ProcLookup = void (*(*)(const char*))();
// `lookup` takes a function's name and returns a plain function pointer, the shape of
// glfwGetProcAddress; the result has to be cast to the function's own type before it is called. A
// context must be current on the calling thread, since the window system answers for that one;
// DesktopWindow::Open leaves its new context current, so this can follow it directly. The pointers
// belong to the program and not to a window, and on Windows the addresses may hold only for the
// context they were looked up in, so a second context may need another load.
bool LoadGl(ProcLookup lookup, std::string& missing);

}  // namespace engine::gl
