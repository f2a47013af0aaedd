/*
 * One class serves both targets: framebuffer_ is 0 for the window, which is also GL's name for the
 * default framebuffer, so Bind and Read pass it on unchanged. Both leave the target bound. An
 * offscreen target owns its framebuffer and two renderbuffers and frees them on destruction, which
 * needs the GL context still current.
 */
#include "platform/device/desktop/render_target.h"

#include <string>

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::Window(int width, int height) {
    return std::unique_ptr<RenderTarget>(new RenderTarget(width, height));
}

Expected<std::unique_ptr<RenderTarget>> RenderTarget::Offscreen(int width, int height) {
    if (width <= 0 || height <= 0)
        return DeviceError{"offscreen size " + std::to_string(width) + " x " + std::to_string(height) + " is empty"};
    // Owned from here on, so the early return below also deletes the GL objects.
    std::unique_ptr<RenderTarget> t(new RenderTarget(width, height));
    gl::GenFramebuffers(1, &t->framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, t->framebuffer_);
    gl::GenRenderbuffers(1, &t->color_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, t->color_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t->color_);
    gl::GenRenderbuffers(1, &t->depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, t->depth_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t->depth_);
    // Checked while still bound; after the next line it would describe the window's framebuffer.
    GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        return DeviceError{"offscreen framebuffer incomplete (status " + std::to_string(status) + ")"};
    return t;
}

RenderTarget::~RenderTarget() {
    if (!framebuffer_) return;
    gl::DeleteFramebuffers(1, &framebuffer_);
    gl::DeleteRenderbuffers(1, &color_);
    gl::DeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Resize(int width, int height) {
    // Offscreen storage is allocated once, so a new size would not match it.
    if (offscreen()) return;
    width_ = width;
    height_ = height;
}

void RenderTarget::Bind() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::Viewport(0, 0, width_, height_);
}

Picture RenderTarget::Read() const {
    Picture p{width_, height_, {}};
    if (width_ <= 0 || height_ <= 0) return p;
    p.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The window is read from its back buffer, so Read has to come before the swap, which leaves
    // that buffer undefined.
    gl::ReadBuffer(framebuffer_ ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    // `pixels` has no room for row padding: under an alignment of 8, a row of 3 pixels would take
    // 16 bytes instead of 12.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, p.pixels.data());
    return p;
}

}  // namespace engine
