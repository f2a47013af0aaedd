#include "flow/xml_menu.h"

#include "economy/upgrade_handler.h"
#include "platform/core/engine.h"
#include "services/ad_manager.h"

void XMLMenu::Start() {
    // The run starts here: the vehicle chosen last time drives again.
    BaseGame::UpgradeHandler::RestoreSelectedCar();
    if (auto* ads = AdManager::Instance()) {
        ads->Callnextscene();
        return;
    }
    // Without an ad service the game still goes on, only without videos.
    engine().log().Error("no ad service in the boot scene", "");
    engine().scenes().Load(1);
}
