#pragma once
// Designer records of a board: the block of one cell, and a decoration placed on a block.
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"

struct PuzzleTile {
    engine::Ref<engine::SceneObject> _objRef;
    engine::Vec3 _rotationn;
    std::vector<int> alterIndexes;
};

struct ExtraObject {
    engine::Ref<engine::SceneObject> extraObjRef;
    engine::Vec3 _rotationn;
};
