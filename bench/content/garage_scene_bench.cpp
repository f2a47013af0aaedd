// Opening the garage on its own: the showroom's three sets, one display per vehicle and the page.
#include <benchmark/benchmark.h>

#include "content/scenes/upgrade_scene.h"
#include "platform/device/headless/headless_device.h"

namespace {

// The first load also makes the vehicle meshes and the sets' land; later loads only build objects.
void BM_LoadGarageScene(benchmark::State& state) {
    engine::Engine e;
    engine::HeadlessDevice device(e);
    e.scenes().Add(content::kUpgradeSceneName, content::BuildUpgradeScene);
    e.scenes().LoadNow(0);
    for (auto _ : state) {
        e.scenes().LoadNow(0);
        // The garage wakes and shows its vehicle in its first frame.
        device.RunFrames(1);
    }
    state.counters["roots"] = static_cast<double>(e.roots().size());
}
BENCHMARK(BM_LoadGarageScene)->Unit(benchmark::kMillisecond);

}  // namespace
