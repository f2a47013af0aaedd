// The board check the game runs after every slide, on the open level's scattered board (no road
// whole, the usual case): with the road tracer the level's builder hands the board, and with
// the blocks' places alone. And the tracer on its own for a whole road, with the drive it lays.
#include <benchmark/benchmark.h>

#include "game_scene_play.h"
#include "puzzle/puzzle_tiles.h"

namespace {

void BM_BoardCheck(benchmark::State& state) {
    const bool tracer = state.range(1) != 0;
    engine::Engine e;
    engine::HeadlessDevice device(e);
    if (!bench::OpenLevel(device, static_cast<int>(state.range(0))))
        return state.SkipWithError("the level never opened");
    PuzzleTiles& board = *PuzzleTiles::Instance;
    if (!tracer) board.roadTracer = {};
    for (auto _ : state) board.ValidatePuzzle();
    if (board.solved()) state.SkipWithError("the scattered board counted as won");
}
// Levels 6 (3 x 3), 40 (4 x 4) and 100 (5 x 5), with the tracer (1) and without (0).
BENCHMARK(BM_BoardCheck)->ArgsProduct({{6, 40, 100}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The tracer over the solved board of a level: its whole road traced and its drive laid out.
void BM_RoadTracerWholeRoad(benchmark::State& state) {
    engine::Engine e;
    engine::HeadlessDevice device(e);
    if (!bench::OpenLevel(device, static_cast<int>(state.range(0))))
        return state.SkipWithError("the level never opened");
    const PuzzleTiles& board = *PuzzleTiles::Instance;
    std::vector<int> solved(board.posList.size());
    for (std::size_t cell = 0; cell < solved.size(); ++cell)
        solved[cell] = board.blocksList[cell] ? static_cast<int>(cell) : PuzzleTiles::kNoBlock;
    for (auto _ : state) {
        auto waypoints = board.roadTracer(solved);
        if (!waypoints) return state.SkipWithError("the solved board shows no road");
        benchmark::DoNotOptimize(waypoints->data());
    }
}
BENCHMARK(BM_RoadTracerWholeRoad)->Arg(6)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
