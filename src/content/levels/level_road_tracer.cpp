/*
 * Wraps a level's road in a function for the board: the blocks on the cells are traced to a path,
 * which is laid out as a drive and returned as waypoints. The function shares ownership of the
 * road, so it can outlive the caller's pointer.
 */
#include "content/levels/level_road_tracer.h"

#include "content/levels/level_vec.h"
#include "levels/drive_layout.h"
#include "levels/road_course.h"

namespace content {

static_assert(PuzzleTiles::kNoBlock == levels::BoardState::kEmpty, "the board and the tracer agree on empty cells");

PuzzleTiles::RoadTracer LevelRoadTracer(std::shared_ptr<const levels::LayoutRoad> layout) {
    if (!layout) return {};
    return [layout](const std::vector<int>& blockOnCell) -> std::optional<std::vector<engine::Vec3>> {
        const auto& geometry = layout->geometry();
        // A layout of another board size counts as no road.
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
