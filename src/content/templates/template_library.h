#pragma once
// The templates a game scene copies from: one block per road and ground template name, the
// decorations, the star, the car with every vehicle skin, the gate and the tutorial marker.
// They live under an inactive "Templates" object, so none of them is awake or drawn.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/engine.h"

namespace content {

class TemplateLibrary {
public:
    explicit TemplateLibrary(engine::Engine& engine);

    // Null when there is no template of that name.
    engine::SceneObject* Block(std::string_view name) const;
    engine::SceneObject* Decoration(std::string_view name) const;
    engine::SceneObject& Star() const { return *star_; }
    engine::SceneObject& Car() const { return *car_; }
    engine::SceneObject& Gate() const { return *gate_; }
    engine::SceneObject& HelpMarker() const { return *helpMarker_; }

private:
    engine::SceneObject& MakeBlock(const std::string& name);
    engine::SceneObject& MakeDecoration(const std::string& name);
    engine::SceneObject& MakeStar();
    engine::SceneObject& MakeCar();
    engine::SceneObject& MakeGate();
    engine::SceneObject& MakeHelpMarker();

    engine::Engine& engine_;
    engine::SceneObject* root_;
    std::unordered_map<std::string, engine::SceneObject*> blocks_;
    std::unordered_map<std::string, engine::SceneObject*> decorations_;
    engine::SceneObject* star_;
    engine::SceneObject* car_;
    engine::SceneObject* gate_;
    engine::SceneObject* helpMarker_;
};

}  // namespace content
