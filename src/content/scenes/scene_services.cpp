/*
 * Creates the reminder and analytics objects for a scene, setting the reminder texts before that
 * object is activated.
 */
#include "content/scenes/scene_services.h"

#include "services/analytics_init.h"
#include "services/notification_manager.h"

namespace content {

void AddSceneServices(engine::Engine& engine) {
    // Created inactive so the component is not enabled until its name and notifications are filled
    // in.
    auto& reminders = engine.CreateObject("NotificationManager", nullptr, false);
    auto& manager = reminders.AddComponent<NotificationManager>();
    manager._gameName = "Road Blocks";
    manager._notifications = {
        {"Your road is waiting: one more level before bed?", 24},
        {"The car is parked at the gate. Come and finish the road!", 72},
    };
    reminders.SetActive(true);
    engine.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
}

}  // namespace content
