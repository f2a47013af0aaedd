#pragma once
// Shows boxes of a window's back buffer by copying them to the screen instead of swapping,
// for a software rasteriser's window, whose back buffer keeps its picture (its swap is a
// copy too): the next frame need only be drawn, and shown, where it changed. Only where the
// window system offers the copy (GLX_MESA_copy_sub_buffer, as Mesa's software drivers do);
// elsewhere For() gives none.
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
