#pragma once
// A sound as a buffer of samples. Content makes clips in code at start-up and shares them
// between sources as std::shared_ptr<const AudioClip>.
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    // Interleaved when there is more than one channel.
    std::vector<float> samples;

    // Seconds at normal pitch; 0 for a clip whose format makes no sense.
    float length() const;
};

}  // namespace engine
