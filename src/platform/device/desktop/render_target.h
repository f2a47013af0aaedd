#pragma once
// Where a frame is drawn: the window's own framebuffer, or an offscreen one (for pictures taken
// from a hidden window, where the window's framebuffer may hold nothing readable).
#include <cstdint>
#include <memory>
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
    static std::unique_ptr<RenderTarget> Window(int width, int height);
    static Expected<std::unique_ptr<RenderTarget>> Offscreen(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // The window's framebuffer follows the window; an offscreen one keeps its size.
    void Resize(int width, int height);
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    bool offscreen() const { return framebuffer_ != 0; }
    // What was drawn last, after the drawing has finished.
    Picture Read() const;

private:
    RenderTarget(int width, int height) : width_(width), height_(height) {}
    int width_, height_;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
