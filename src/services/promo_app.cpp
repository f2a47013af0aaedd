/*
 * Fills in a promotion button and opens its stored link on a click.
 */
#include "services/promo_app.h"

#include "platform/core/engine.h"
#include "platform/sdk/link_opener.h"
#include "platform/ui/button.h"

void PromoApp::Setup(const std::string& sprite, const std::string& url) {
    _url = url;
    if (auto* image = _image.get()) image->sprite = sprite;
    // The handler reads `_url` when clicked, so a later Setup also changes where it leads.
    if (auto* button = object().GetComponent<engine::Button>()) button->AddListener([this] { OnClick(); });
}

void PromoApp::OnClick() {
    engine().log().Error(_url, "_url");
    engine::OpenLink(_url);
}
