#include "platform/device/desktop/software_raster_threads.h"

#include <cstdlib>

namespace engine {

void LimitSoftwareRasterThreads() {
#ifndef __EMSCRIPTEN__
    // The last argument 0: never over what the user chose.
    setenv(kSoftwareRasterThreadsVariable, kSoftwareRasterThreads, 0);
#endif
}

}  // namespace engine
