#pragma once
// An engine whose SDK reports are written down with the frame they arrived in.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sdk/services.h"

namespace engine::testing_sdk {

class ReportJournal {
public:
    explicit ReportJournal(Engine& engine) : engine_(engine) {}
    void Note(const std::string& what) {
        lines_.push_back("frame " + std::to_string(engine_.time().frameCount()) + ": " + what);
    }
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    Engine& engine_;
    std::vector<std::string> lines_;
};

}  // namespace engine::testing_sdk
