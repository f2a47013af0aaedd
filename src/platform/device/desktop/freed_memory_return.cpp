#include "platform/device/desktop/freed_memory_return.h"

#include "platform/core/engine.h"

// After a library header, which says whether the C library is GNU's.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

FreedMemoryReturn::FreedMemoryReturn(Engine& engine)
    : engine_(engine),
      subscription_(engine.scenes().SubscribeLoaded(
          [this](const std::string&, SceneManager::LoadMode) { framesToWait_ = kSettleFrames; })) {}

FreedMemoryReturn::~FreedMemoryReturn() {
    engine_.scenes().UnsubscribeLoaded(subscription_);
}

void FreedMemoryReturn::FrameDone() {
    if (--framesToWait_ > 0) return;
    framesToWait_ = kEveryFrames;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
