/*
 * Redraws the label on two triggers: the wallet's event, and a check in each Update of the coins
 * in flight, because a landing changes the figure without raising that event.
 */
#include "economy/coins_status.h"

#include <string>

#include "economy/delayed_payment.h"
#include "economy/store_manager.h"
#include "platform/core/scene_object.h"

void CoinsStatus::OnEnable() {
    StoreManager::coinsUpdatedEvent.Subscribe(this, [self = engine::Ref<CoinsStatus>(this)] {
        if (self) self->updateCoins();
    });
    if (!txt) txt = engine::Ref<engine::Text>(object().GetComponentInChildren<engine::Text>());
    updateCoins();
}

void CoinsStatus::OnDisable() { StoreManager::coinsUpdatedEvent.Unsubscribe(this); }

void CoinsStatus::Update() {
    if (DelayedPayment::OnTheirWay() != shownOnTheirWay_) updateCoins();
}

void CoinsStatus::updateCoins() {
    shownOnTheirWay_ = DelayedPayment::OnTheirWay();
    // A balance of 1270 with 270 in flight reads "+1000".
    if (txt) txt->text = "+" + std::to_string(StoreManager::GetCoins() - shownOnTheirWay_);
}
