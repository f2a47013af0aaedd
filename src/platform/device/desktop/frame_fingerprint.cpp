/*
 * Folds bytes into the running hash one by one, so the same data added in another order gives
 * another value.
 */
#include "platform/device/desktop/frame_fingerprint.h"

namespace engine {

void FrameFingerprint::Add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
        hash_ ^= p[i];
        hash_ *= 1099511628211ull;
    }
}

}  // namespace engine
