#pragma once
// An image button that opens another app's link.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/image.h"

class PromoApp final : public engine::CopyableBehaviour<PromoApp> {
public:
    engine::Ref<engine::Image> _image;
    std::string _url;

    // Each call adds one more click handler to the button on this object.
    void Setup(const std::string& sprite, const std::string& url);
    void OnClick();

    void RemapRefs(const engine::RefRemap& map) override { map(_image); }
};
