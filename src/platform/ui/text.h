#pragma once
// A line (or lines, split at '\n') of text in the widget's rectangle.
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class Text final : public Copyable<Text, Graphic> {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    std::string text;
    // Line height in canvas units.
    float fontSize = 40;
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;
    // A copy of the letters in this colour drawn under them, a little down and to the right, so a
    // light text reads on a light scene; fully transparent for none. Its alpha fades with the
    // text's.
    Color shadow{0, 0, 0, 0};
};

}  // namespace engine
