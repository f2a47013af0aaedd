/*
 * Each frame gathers the blocks and road points of the active board, works out the distance that
 * fits them all, and moves the camera back from the target along its own forward axis. The
 * rotation is left alone, and the distance is computed afresh, so the camera comes closer again
 * when the view widens.
 */
#include "content/scenes/board_framing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "puzzle/puzzle_tiles.h"

namespace content {

float BoardFraming::DistanceFor(const std::vector<Point>& points, float fieldOfView, float aspect) const {
    const float tanV = std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
    const float tanH = tanV * aspect;
    // Written as negated tests so that NaN is caught as well as zero.
    if (!(tanH > 0) || !(tanV > 0)) return nearest;
    const engine::Vec3 f = object().forward(), r = object().right(), u = object().up();
    float distance = nearest;
    for (const Point& p : points) {
        const engine::Vec3 d = p.at - target;
        // Seen from target - f * distance, the point stands (d . f + distance) deep.
        const float depth = engine::Dot(d, f);
        // A point fits when its sideways offset plus reach is at most tanH times its depth from
        // the camera. Offset 2.2, reach 0.6, tanH 0.25 and depth -2 need 11.2 + 2 = 13.2, which
        // beats a nearest of 12.25.
        distance = std::max(distance, (std::abs(engine::Dot(d, r)) + p.reach) / tanH - depth);
        distance = std::max(distance, (std::abs(engine::Dot(d, u)) + p.reach) / tanV - depth);
    }
    return distance;
}

std::vector<BoardFraming::Point> BoardFraming::LevelPoints() const {
    std::vector<Point> points;
    const PuzzleTiles* board = PuzzleTiles::Instance.get();
    // No points makes Update leave the camera where it stands.
    if (!board || !board->object().activeInHierarchy()) return points;
    for (const auto& block : board->blocksList)
        if (block) points.push_back({block->position(), blockReach});
    // The car's road, a child of the level object that holds the board.
    for (const engine::SceneObject* o = &board->object(); o; o = o->parent()) {
        if (const engine::SceneObject* road = o->FindChild("Waypoints")) {
            for (std::size_t i = 0; i < road->childCount(); ++i) points.push_back({road->child(i).position(), roadReach});
            break;
        }
    }
    return points;
}

void BoardFraming::Update() {
    const auto* camera = object().GetComponent<engine::Camera>();
    const engine::Screen& screen = engine().screen();
    if (!camera || screen.height <= 0) return;
    const std::vector<Point> points = LevelPoints();
    if (points.empty()) return;
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    object().SetPosition(target - object().forward() * DistanceFor(points, camera->fieldOfView, aspect));
}

}  // namespace content
