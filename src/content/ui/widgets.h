#pragma once
// Small builders for the pages' widgets: where a widget sits, and images, labels and buttons.
#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content::ui {

// A widget's anchor in its parent (fractions), its offset from there and its size, in canvas units.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{};
    engine::Vec2 size{100, 100};
};

inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kBottomLeft{0, 0};

// The game's screens are laid out on a 1080 x 1920 canvas that always fits whole inside the
// screen's safe area (wider or taller screens get room at the sides or above and below); this
// makes `object` such a canvas, drawn in `sortingOrder`.
engine::Canvas& GameCanvas(engine::SceneObject& object, int sortingOrder = 0);

engine::SceneObject& Widget(engine::SceneObject& parent, const std::string& name, const Place& place,
                            bool active = true);
// Deactivates the widget and hands it back, for widgets that start hidden.
engine::SceneObject& Hidden(engine::SceneObject& widget);
// A widget stretched over its whole parent.
engine::SceneObject& FullScreen(engine::SceneObject& parent, const std::string& name, bool active = true);
// A picture over the whole screen, notch and home bar included, whatever its parent: a veil,
// a curtain, a backdrop.
engine::Image& Backdrop(engine::SceneObject& parent, const std::string& name, engine::Color color,
                        bool active = true);
engine::Image& AddImage(engine::SceneObject& widget, const char* sprite, engine::Color color = engine::Color::White());
engine::Text& Label(engine::SceneObject& parent, const std::string& name, const Place& place, std::string text,
                    float fontSize = 60);
// A text standing straight on the 3D scene casts a dark shadow, so white letters read on the bright
// desert as well as on the grass (texts on buttons and cards have no need of one).
engine::Text& OverScene(engine::Text& text);
// A button picture with an optional icon on it; `onClick` may be empty for a button whose
// operation comes later.
engine::Button& ButtonWidget(engine::SceneObject& parent, const std::string& name, const Place& place,
                             const char* sprite, const char* icon, std::function<void()> onClick);

}  // namespace content::ui
