#pragma once
// The browser's download of a file the game made: a link to the bytes, clicked once.
#include "platform/log/log.h"
#include "platform/sdk/file_offer.h"

namespace engine {

class WebFileOffer final : public FileOffer {
public:
    explicit WebFileOffer(Log& log) : log_(log) {}
    bool Offer(const std::string& fileName, const std::string& bytes) override;

private:
    Log& log_;
};

}  // namespace engine
