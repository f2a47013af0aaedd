#pragma once
// One reminder as the scene sets it: its text and how many hours after scheduling it fires.
#include <string>

struct Notification {
    std::string Message;
    int Delay = 0;
};
