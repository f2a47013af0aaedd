#pragma once
// A value or the reason there is none, for device set-up that can fail in ordinary ways (no
// display, no font): the caller shows the message instead of the program crashing.
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct DeviceError {
    std::string message;
};

template <class T>
class Expected {
public:
    Expected(T value) : state_(std::move(value)) {}
    Expected(DeviceError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<T>(state_); }
    const std::string& error() const { return std::get<DeviceError>(state_).message; }

private:
    std::variant<T, DeviceError> state_;
};

}  // namespace engine
