#include "services/analytics_init.h"

#include "platform/sdk/services.h"

void AnalyticsInit::Start() {
    engine::Analytics& sdk = engine::CurrentServices().analytics();
    // The SDK owns the handler, so it is alive when the handler runs; the handler may run on
    // the SDK's own thread and touches nothing of the game.
    sdk.CheckDependenciesAsync([&sdk](bool) { sdk.SetCollectionEnabled(true); });
}
