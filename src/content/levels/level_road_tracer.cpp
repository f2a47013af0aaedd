#include "content/levels/level_road_tracer.h"

#include <memory>

#include "content/levels/level_vec.h"
#include "levels/drive_check.h"
#include "levels/drive_layout.h"
#include "levels/layout_road.h"
#include "levels/road_course.h"
#include "levels/road_trace.h"

namespace content {

static_assert(PuzzleTiles::kNoBlock == levels::BoardState::kEmpty, "the board and the tracer agree on empty cells");

PuzzleTiles::RoadTracer LevelRoadTracer(const levels::LevelDescription& level) {
    const auto& board = level.puzzleTiles;
    const auto road = levels::traceRoad(board);
    if (!road.ok()) return {};
    auto layout = std::make_shared<const levels::LayoutRoad>(board, levels::drivingOrder(level, road.value()));
    return [layout](const std::vector<int>& blockOnCell) -> std::optional<std::vector<engine::Vec3>> {
        const auto& geometry = layout->geometry();
        if (blockOnCell.size() != static_cast<std::size_t>(geometry.cellCount())) return std::nullopt;
        const auto path = layout->trace(blockOnCell);
        if (!path) return std::nullopt;
        const auto drive = levels::layOutDrive(levels::RoadCourse(geometry, *path), geometry.tileSpace());
        std::vector<engine::Vec3> waypoints;
        for (const auto& w : drive.waypoints) waypoints.push_back(ToVec3(w));
        return waypoints;
    };
}

}  // namespace content
