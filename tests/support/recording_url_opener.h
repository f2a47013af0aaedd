#pragma once
// A URL opener that writes down every link handed to it instead of opening it.
#include <string>
#include <vector>

#include "platform/sdk/url_opener.h"

namespace testing_support {

class RecordingUrlOpener final : public engine::UrlOpener {
public:
    explicit RecordingUrlOpener(std::vector<std::string>& opened) : opened_(opened) {}
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& opened_;
};

}  // namespace testing_support
