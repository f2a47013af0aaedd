/*
 * Opens a GLFW window and passes what happens to it on to the engine. Open starts the window
 * system, sets the hints and makes the context current before the constructor registers the static
 * callbacks. GLFW calls these while events are polled, and they find their object through the
 * window's user pointer. Both size callbacks meet in SizesChanged, which tells the input first and
 * then the resize listener. The count of open windows and the last error text are shared by the
 * whole process.
 */
#include "platform/device/desktop/desktop_window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine {

namespace {

// The window system's last complaint, for the error message of a failed start.
std::string& LastGlfwError() {
    static std::string message;
    return message;
}

void RecordGlfwError(int, const char* description) {
    // GLFW may reuse the description once the callback returns, so its text is copied here.
    LastGlfwError() = description ? description : "unknown error";
}

// The window system is started with the first window and stopped with the last one.
int& OpenWindows() {
    static int count = 0;
    return count;
}

bool StartWindowSystem() {
    glfwSetErrorCallback(RecordGlfwError);
    // The count goes up only after a successful start, so a failed glfwInit needs no matching
    // StopWindowSystem.
    if (OpenWindows() == 0 && !glfwInit()) return false;
    ++OpenWindows();
    return true;
}

void StopWindowSystem() {
    if (--OpenWindows() == 0) glfwTerminate();
}

}  // namespace

Expected<std::unique_ptr<DesktopWindow>> DesktopWindow::Open(Input& input, const WindowOptions& options) {
    LastGlfwError().clear();
    if (!StartWindowSystem()) return DeviceError{"no display: " + LastGlfwError()};
    // Hints outlast the window they were set for, so those of an earlier window are reset first.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
#ifdef GLFW_SCALE_TO_MONITOR  // not in the browser's GLFW, where the page sizes the canvas
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
#endif
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, options.depth ? 24 : 0);
    glfwWindowHint(GLFW_STENCIL_BITS, options.depth ? 8 : 0);
    GLFWwindow* window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!window) {
        // Takes back the count StartWindowSystem added, as there is no DesktopWindow whose
        // destructor would do it.
        StopWindowSystem();
        return DeviceError{"no OpenGL 3.3: " + LastGlfwError()};
    }
    glfwMakeContextCurrent(window);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, input));
}

DesktopWindow::DesktopWindow(GLFWwindow* window, Input& input) : window_(window), input_(input) {
    glfwSetWindowUserPointer(window_, this);
    glfwSetCursorPosCallback(window_, CursorPosCallback);
    glfwSetMouseButtonCallback(window_, MouseButtonCallback);
    glfwSetKeyCallback(window_, KeyCallback);
    glfwSetWindowSizeCallback(window_, WindowSizeCallback);
    glfwSetFramebufferSizeCallback(window_, FramebufferSizeCallback);
    glfwSetWindowIconifyCallback(window_, IconifyCallback);
    glfwSetWindowRefreshCallback(window_, RefreshCallback);
    int ww = 0, wh = 0, fw = 0, fh = 0;
    // The window may not have the size asked for, with monitor scaling for one, so both sizes are
    // read back. No resize listener is set yet, so this first report reaches only the input.
    glfwGetWindowSize(window_, &ww, &wh);
    glfwGetFramebufferSize(window_, &fw, &fh);
    SizesChanged({static_cast<float>(ww), static_cast<float>(wh)}, {static_cast<float>(fw), static_cast<float>(fh)});
}

DesktopWindow::~DesktopWindow() {
    glfwDestroyWindow(window_);
    StopWindowSystem();
}

DesktopWindow* DesktopWindow::From(GLFWwindow* window) {
    return static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
}

bool DesktopWindow::ShouldClose() const {
    return glfwWindowShouldClose(window_);
}

void DesktopWindow::PollEvents() {
    glfwPollEvents();
    PollGamepad();
}

void DesktopWindow::WaitEvents(double seconds) {
    // A pad's buttons raise no window event, so a press during the wait is noticed only when the
    // wait ends.
    glfwWaitEventsTimeout(seconds);
    PollGamepad();
}

void DesktopWindow::PollGamepad() {
    for (int code : gamepad_.Poll()) input_.QueueKeyCode(code);
}

void DesktopWindow::SwapBuffers() {
    glfwSwapBuffers(window_);
}

void DesktopWindow::ShowByCopies() {
    // SwapBuffers does not look at this field, so a caller that wants copies has to go through
    // backBufferCopy().
    backBufferCopy_ = BackBufferCopy::For(window_);
}

void DesktopWindow::SetSwapInterval(int frames) {
    glfwSwapInterval(frames);
}

// The clock starts at glfwInit, so it begins again from zero when a window opens after the last
// one was closed.
double DesktopWindow::Now() const {
    return glfwGetTime();
}

void DesktopWindow::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        // With no monitor or mode the window stays as it is and fullscreen_ stays false, so a
        // later call tries again.
        if (!mode) return;
        glfwGetWindowPos(window_, &restoreX_, &restoreY_);
        glfwGetWindowSize(window_, &restoreWidth_, &restoreHeight_);
        glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    } else {
        glfwSetWindowMonitor(window_, nullptr, restoreX_, restoreY_, restoreWidth_, restoreHeight_, 0);
    }
    fullscreen_ = on;
}

void DesktopWindow::SizesChanged(Vec2 windowSize, Vec2 framebufferSize) {
    // Compared before the fields are overwritten. A window going from 540 to 600 wide reports its
    // window size with the stored framebuffer size, so the listener stays quiet until the
    // framebuffer's own callback brings a new one.
    bool framebufferChanged = framebufferSize.x != framebufferSize_.x || framebufferSize.y != framebufferSize_.y;
    windowSize_ = windowSize;
    framebufferSize_ = framebufferSize;
    input_.SetSizes(windowSize_, framebufferSize_);
    if (framebufferChanged && resized_)
        resized_(static_cast<int>(framebufferSize.x), static_cast<int>(framebufferSize.y));
}

void DesktopWindow::CursorPosCallback(GLFWwindow* window, double x, double y) {
    if (DesktopWindow* w = From(window)) w->input_.CursorMoved(x, y);
}

void DesktopWindow::MouseButtonCallback(GLFWwindow* window, int button, int action, int) {
    DesktopWindow* w = From(window);
    if (!w || button != GLFW_MOUSE_BUTTON_LEFT || action == GLFW_REPEAT) return;
    w->input_.LeftButton(action == GLFW_PRESS);
}

void DesktopWindow::KeyCallback(GLFWwindow* window, int key, int, int action, int) {
    DesktopWindow* w = From(window);
    if (!w || action != GLFW_PRESS) return;
    if (key == GLFW_KEY_F11) w->SetFullscreen(!w->fullscreen_);
    // Escape first brings the window back from fullscreen; only then does the game see it.
    if (key == GLFW_KEY_ESCAPE && w->fullscreen_) {
        w->SetFullscreen(false);
        return;
    }
    w->input_.KeyPressed(key);
}

void DesktopWindow::WindowSizeCallback(GLFWwindow* window, int width, int height) {
    if (DesktopWindow* w = From(window))
        w->SizesChanged({static_cast<float>(width), static_cast<float>(height)}, w->framebufferSize_);
}

void DesktopWindow::IconifyCallback(GLFWwindow* window, int iconified) {
    DesktopWindow* w = From(window);
    if (w && w->iconified_) w->iconified_(iconified == GLFW_TRUE);
}

void DesktopWindow::RefreshCallback(GLFWwindow* window) {
    DesktopWindow* w = From(window);
    if (w && w->refresh_) w->refresh_();
}

void DesktopWindow::FramebufferSizeCallback(GLFWwindow* window, int width, int height) {
    if (DesktopWindow* w = From(window))
        w->SizesChanged(w->windowSize_, {static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace engine
