#pragma once
// Shows a window's picture by copying boxes of its back buffer to the screen instead of
// swapping: the back buffer then keeps the picture, and the next frame need only be drawn
// where it changed. Only where the window system offers the copy (GLX_MESA_copy_sub_buffer,
// Mesa's software drivers among them); elsewhere For() gives none.
#include <memory>

#include "platform/device/desktop/pixel_box.h"

struct GLFWwindow;

namespace engine {

class BackBufferCopy {
public:
    // None when the window system cannot copy part of a back buffer.
    static std::unique_ptr<BackBufferCopy> For(GLFWwindow* window);

    void Show(const PixelBox& box) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    BackBufferCopy(Copy copy, void* display, unsigned long drawable)
        : copy_(copy), display_(display), drawable_(drawable) {}
    Copy copy_;
    void* display_;
    unsigned long drawable_;
};

}  // namespace engine
