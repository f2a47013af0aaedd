#pragma once
// The drawing surface's size in pixels; the device keeps it current.
namespace engine {

// Bands along the screen's edges that a phone keeps for itself (a notch, rounded corners, a
// home bar), in pixels: pictures may run under them, controls stay out. All 0 on the desktop.
struct Insets {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    bool operator==(const Insets&) const = default;
};

struct Screen {
    int width = 1080;
    int height = 1920;
    Insets safeArea;

    // The screen without the safe-area bands: never negative, however large the bands.
    float safeWidth() const;
    float safeHeight() const;
};

}  // namespace engine
