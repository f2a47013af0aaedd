#pragma once
// The drawing surface's size in pixels; the device keeps it current.
namespace engine {

struct Screen {
    int width = 1080;
    int height = 1920;
};

}  // namespace engine
