#pragma once
// The settings of a playing source that a device applies while it sounds.
namespace engine {

struct AudioParams {
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    bool loop = false;

    bool operator==(const AudioParams&) const = default;
};

}  // namespace engine
