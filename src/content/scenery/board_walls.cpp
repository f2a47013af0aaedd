/*
 * Places four box colliders just outside the outer cells, all measured from the centre of the
 * parent. They have no renderer, so they act on physics only.
 */
#include "content/scenery/board_walls.h"

#include <string>

#include "content/layout.h"
#include "platform/physics/collider.h"

namespace content {

void AddBoardWalls(engine::Engine& engine, engine::SceneObject& parent, int cellsPerSide, float tileSpace) {
    // Distance from the board's centre to the centre of an outer cell: 5 cells give 2 * tileSpace.
    const float half = tileSpace * static_cast<float>(cellsPerSide - 1) * 0.5f;
    const float wallCentre = half + layout::kWallInset + layout::kWallThickness * 0.5f;
    // Reaches the outer faces of the neighbouring walls, so the corners are closed.
    const float span = 2 * (half + layout::kWallInset + layout::kWallThickness);
    struct Wall {
        const char* name;
        engine::Vec3 position;
        engine::Vec3 size;
    };
    const Wall walls[] = {
        {"Wall Left", {-wallCentre, 0, 0}, {layout::kWallThickness, 0, span}},
        {"Wall Right", {wallCentre, 0, 0}, {layout::kWallThickness, 0, span}},
        {"Wall Front", {0, 0, wallCentre}, {span, 0, layout::kWallThickness}},
        {"Wall Back", {0, 0, -wallCentre}, {span, 0, layout::kWallThickness}},
    };
    for (const Wall& w : walls) {
        auto& o = engine.CreateObject(w.name, &parent);
        o.SetLocalPosition(w.position);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.center = layout::kBlockColliderCenter;
        // The table leaves height at 0; it comes from the block collider, so walls and blocks
        // share one height and centre.
        box.size = {w.size.x, layout::kBlockColliderSize.y, w.size.z};
    }
}

}  // namespace content
