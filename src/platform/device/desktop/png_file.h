#pragma once
// Writes a picture read back from the GPU as a PNG file, top row first as image files keep
// them; the alpha channel is left out (a framebuffer's alpha means nothing on screen).
#include <optional>
#include <string>

#include "platform/device/desktop/expected.h"
#include "platform/device/desktop/render_target.h"

namespace engine {

std::optional<DeviceError> WritePng(const Picture& picture, const std::string& path);

}  // namespace engine
