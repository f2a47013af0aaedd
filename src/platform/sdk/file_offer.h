#pragma once
// Hands a file the game made to the player to keep (the browser's download); none where the
// game writes its files itself.
#include <string>

namespace engine {

class FileOffer {
public:
    virtual ~FileOffer() = default;
    // True when the file was handed over.
    virtual bool Offer(const std::string& fileName, const std::string& bytes) = 0;
};

}  // namespace engine
