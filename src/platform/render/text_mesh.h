#pragma once
// A text label standing in the world (a block's number): drawn in its object's x-y plane,
// centred on the object's position and readable by a camera looking along the object's +z.
#include <string>

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace engine {

class TextMesh final : public Copyable<TextMesh> {
public:
    std::string text;
    Color color;
    // Height of one line of text in world units, before the object's scale.
    float characterSize = 1;
};

}  // namespace engine
