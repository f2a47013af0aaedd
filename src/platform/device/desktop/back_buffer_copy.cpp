#include "platform/device/desktop/back_buffer_copy.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// GLFW's native-access functions, declared as its glfw3native.h does; that header would also
// want the X extension headers, which nothing else here needs.
extern "C" {
struct _XDisplay;
_XDisplay* glfwGetX11Display(void);
unsigned long glfwGetGLXWindow(GLFWwindow* window);
}
#endif

namespace engine {

std::unique_ptr<BackBufferCopy> BackBufferCopy::For(GLFWwindow* window) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (!glfwExtensionSupported("GLX_MESA_copy_sub_buffer")) return nullptr;
    auto copy = reinterpret_cast<Copy>(glfwGetProcAddress("glXCopySubBufferMESA"));
    _XDisplay* display = glfwGetX11Display();
    unsigned long drawable = glfwGetGLXWindow(window);
    if (!copy || !display || !drawable) return nullptr;
    return std::unique_ptr<BackBufferCopy>(new BackBufferCopy(copy, display, drawable));
#else
    (void)window;
    return nullptr;
#endif
}

void BackBufferCopy::Show(const PixelBox& box) const {
    if (box.empty()) return;
    copy_(display_, drawable_, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

}  // namespace engine
