#pragma once
// The device's vibration motor.
namespace engine {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace engine
