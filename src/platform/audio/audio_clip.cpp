#include "platform/audio/audio_clip.h"

namespace engine {

float AudioClip::length() const {
    if (sampleRate <= 0 || channels <= 0) return 0;
    double frames = static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
    return static_cast<float>(frames / sampleRate);
}

}  // namespace engine
