#pragma once
// A desktop has no motor: the requests are kept so they can be read back.
#include <vector>

#include "platform/sdk/vibration.h"

namespace engine {

class RecordedVibration final : public Vibration {
public:
    // A request of no length is no vibration and is not kept.
    void Vibrate(int milliseconds) override;
    const std::vector<int>& requests() const { return requests_; }

private:
    std::vector<int> requests_;
};

}  // namespace engine
