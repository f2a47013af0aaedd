/*
 * Holds the surface a frame is drawn on and moves its pixels to the window or into memory. A
 * framebuffer name of 0 is GL's own name for the window's framebuffer, so binding and reading work
 * the same with or without separate storage. Resizing a window's target replaces that storage, and
 * presenting copies it across before the window is swapped.
 */
#include "platform/device/desktop/render_target.h"

#include <string>

namespace engine {

Expected<std::unique_ptr<RenderTarget>> RenderTarget::Window(int width, int height, bool backBufferKept) {
    std::unique_ptr<RenderTarget> t(new RenderTarget(width, height, true, backBufferKept));
    // On failure the target's destructor frees whatever Allocate had already made.
    if (auto error = t->Allocate()) return *error;
    return t;
}

Expected<std::unique_ptr<RenderTarget>> RenderTarget::Offscreen(int width, int height) {
    if (width <= 0 || height <= 0)
        return DeviceError{"offscreen size " + std::to_string(width) + " x " + std::to_string(height) + " is empty"};
    std::unique_ptr<RenderTarget> t(new RenderTarget(width, height, false, false));
    if (auto error = t->Allocate()) return *error;
    return t;
}

std::optional<DeviceError> RenderTarget::Allocate() {
    // A minimised window has no pixels to keep; a back buffer that keeps them needs no copy.
    if (width_ <= 0 || height_ <= 0 || backBufferKept_) return std::nullopt;
    gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::GenRenderbuffers(1, &color_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, color_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The check applies to the framebuffer bound now, so it comes before the binding goes back to
    // the window's.
    GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        return DeviceError{"framebuffer of " + std::to_string(width_) + " x " + std::to_string(height_) +
                           " incomplete (status " + std::to_string(status) + ")"};
    return std::nullopt;
}

void RenderTarget::Release() {
    if (!framebuffer_) return;
    gl::DeleteFramebuffers(1, &framebuffer_);
    gl::DeleteRenderbuffers(1, &color_);
    gl::DeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release harmless and send Bind to the window's framebuffer.
    framebuffer_ = color_ = depth_ = 0;
}

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Resize(int width, int height) {
    // An unchanged size returns early, which keeps the picture for the next frame to draw over.
    if (!window_ || (width == width_ && height == height_)) return;
    Release();
    width_ = width;
    height_ = height;
    // Sizes the window system gives are ones the driver draws at; failing that, the frames
    // fall to the window's own framebuffer, which is drawn to in full every frame.
    if (Allocate()) Release();
}

void RenderTarget::Bind() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is state of the context, not of the framebuffer, so it is set with every bind.
    gl::Viewport(0, 0, width_, height_);
}

void RenderTarget::Present() const {
    if (!window_ || !framebuffer_) return;
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal rectangles copy pixel for pixel, and only colour is needed to show the frame.
    // Afterwards the window's framebuffer stays bound, so Bind must be called again before drawing
    // the next frame.
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture RenderTarget::Read() const {
    Picture p{width_, height_, {}};
    if (width_ <= 0 || height_ <= 0) return p;
    // Pixel (x, y) starts at byte (y * width + x) * 4: in a picture 4 wide, (1, 2) is at 36.
    p.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Attachment names are valid only for a framebuffer object; the window's own is read through
    // its back buffer, so this must happen before the swap.
    gl::ReadBuffer(framebuffer_ ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, p.pixels.data());
    return p;
}

}  // namespace engine
