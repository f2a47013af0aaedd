// The yardstick under the game's start-up: a bare GLFW window with a GL 3.3 core context, one
// cleared frame read back, then exit. `make bench` times it beside the game's own first frame.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <GL/gl.h>

#include <cstdio>
#include <vector>

int main() {
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    const int width = 540, height = 960;
    GLFWwindow* window = glfwCreateWindow(width, height, "bare window", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "no window\n");
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glClearColor(0.12f, 0.16f, 0.22f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::printf("first pixel %d %d %d\n", pixels[0], pixels[1], pixels[2]);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
