/*
 * Maps each load failure code to fixed English text. The views point at string literals, so they
 * stay valid for the whole run.
 */
#include "platform/sdk/rewarded_video.h"

namespace engine {

std::string_view AdLoadErrorMessage(AdLoadError error) {
    switch (error) {
        case AdLoadError::Internal:
            return "Internal error";
        case AdLoadError::InvalidRequest:
            return "Invalid request";
        case AdLoadError::Network:
            return "Network error";
        case AdLoadError::NoFill:
            return "No fill";
    }
    return "Unknown error";
}

}  // namespace engine
