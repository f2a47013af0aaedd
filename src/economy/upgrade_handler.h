#pragma once
// The vehicle garage. Its browsing, buying and unlocking are built separately; the selected
// vehicle is read by the car of every level.
class UpgradeHandler {
public:
    static inline int selectedCar = 0;
};
