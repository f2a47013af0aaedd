#pragma once
// Where a frame is drawn, kept there so the next frame can be drawn over it only where it
// changed. A window whose back buffer keeps its picture (shown by copying, see
// BackBufferCopy) is drawn into directly. Otherwise frames go to a framebuffer of our own:
// a window's target copies it to the window's framebuffer to be shown (whose pixels are
// undefined once shown); an offscreen one (for pictures taken from a hidden window) just
// keeps it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/desktop/expected.h"
#include "platform/device/desktop/gl_api.h"

namespace engine {

struct Picture {
    int width = 0, height = 0;
    // RGBA8, rows from the bottom up, so (x, y) is the screen pixel with y growing upwards.
    std::vector<std::uint8_t> pixels;
};

class RenderTarget {
public:
    static Expected<std::unique_ptr<RenderTarget>> Window(int width, int height, bool backBufferKept);
    static Expected<std::unique_ptr<RenderTarget>> Offscreen(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // The window's target follows the window (and forgets its picture); an offscreen one
    // keeps its size.
    void Resize(int width, int height);
    void Bind() const;
    // Puts the picture on the window's framebuffer, to be swapped in; nothing offscreen.
    void Present() const;
    int width() const { return width_; }
    int height() const { return height_; }
    bool offscreen() const { return !window_; }
    // Whether the last picture is still there to draw over (unless the size changed).
    bool keepsPicture() const { return framebuffer_ != 0 || backBufferKept_; }
    // What was drawn last, after the drawing has finished.
    Picture Read() const;

private:
    RenderTarget(int width, int height, bool window, bool backBufferKept)
        : width_(width), height_(height), window_(window), backBufferKept_(backBufferKept) {}
    // Storage for the current size; an error when the driver will not draw into it.
    std::optional<DeviceError> Allocate();
    void Release();
    int width_, height_;
    bool window_, backBufferKept_;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
