#pragma once
// Builds small widget trees for the tests: a canvas at the reference resolution (one canvas
// unit per pixel on the default 1080 × 1920 screen) and rectangles placed in it.
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::test {

inline SceneObject& MakeCanvas(Engine& engine, const std::string& name = "Canvas", int sortingOrder = 0) {
    auto& o = engine.CreateObject(name);
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

// A centred rectangle of `size` at `offset` from its parent's centre.
inline SceneObject& MakeRect(Engine& engine, SceneObject& parent, const std::string& name, Vec2 size,
                             Vec2 offset = {}) {
    auto& o = engine.CreateObject(name, &parent);
    o.AddComponent<RectTransform>().sizeDelta = size;
    o.SetLocalPosition({offset.x, offset.y, 0});
    return o;
}

inline Image& MakeImage(Engine& engine, SceneObject& parent, const std::string& name, Vec2 size, Vec2 offset = {}) {
    return MakeRect(engine, parent, name, size, offset).AddComponent<Image>();
}

// An image with a button that counts its clicks into `clicks`.
inline Button& MakeButton(Engine& engine, SceneObject& parent, const std::string& name, Vec2 size, int& clicks,
                          Vec2 offset = {}) {
    Image& image = MakeImage(engine, parent, name, size, offset);
    Button& b = image.object().AddComponent<Button>();
    b.AddListener([&clicks] { ++clicks; });
    return b;
}

}  // namespace engine::test
