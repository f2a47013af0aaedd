#pragma once
// Starts the analytics SDK: once its check of its platform dependencies has finished, whatever
// the outcome, collection is switched on.
#include "platform/core/behaviour.h"

class AnalyticsInit final : public engine::CopyableBehaviour<AnalyticsInit> {
public:
    void Start() override;
};
