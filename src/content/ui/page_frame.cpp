/*
 * Puts together the parts pages have in common. NewPage comes first: it returns the page object
 * with its animation base, and the helpers that take a Page add widgets to that object and enter
 * them in the base's lists. The list a widget goes into decides how it comes and goes with the
 * page. CoinCounter and FlyingCoinTemplate take any parent and leave such entries to their caller.
 */
#include "content/ui/page_frame.h"

#include "content/art/sprites.h"
#include "content/sound/clips.h"
#include "content/ui/style.h"
#include "economy/coins_status.h"
#include "ui/page_back_button.h"
#include "platform/audio/audio_source.h"

namespace content::ui {

Page NewPage(PageContext& context, const std::string& name, bool dimmed) {
    auto& object = FullScreen(context.canvas, name, false);
    auto& animation = object.AddComponent<BaseGame::UIBase>();
    if (dimmed) {
        // The veil is made before anything else on the page, so it is the first child, and Card
        // finds it by this exact name.
        auto& veil = Backdrop(object, "Veil", style::kVeil).object();
        animation.onlyFadeElements.elements.emplace_back(&veil);
    }
    return {object, animation};
}

engine::SceneObject& Card(Page& page, const Place& place) {
    // Same box as the card, only lower: a card at offset {0, -60} gets its shadow at {0, -74}.
    auto& shadow = Widget(page.object, "Card shadow", {place.anchor, place.offset + engine::Vec2{0, -style::kShadowDrop}, place.size});
    AddImage(shadow, art::sprite::kCard, style::kShadow).raycastTarget = false;
    auto& card = Widget(page.object, "Card", place);
    // It takes the pointer, so a tap between the buttons does not reach the board under it.
    AddImage(card, art::sprite::kCard, style::kCard);
    // Right over the veil (the page's first child when dimmed).
    const int under = page.object.FindChild("Veil") ? 1 : 0;
    // Moves the pair to the bottom of the page's drawing order, shadow first: indices 1 and 2 over
    // a veil, 0 and 1 without one. This lets Card be called after Title and still lie beneath it.
    shadow.SetSiblingIndex(under);
    card.SetSiblingIndex(under + 1);
    page.animation.onlyFadeElements.elements.emplace_back(&shadow);
    page.animation.onlyFadeElements.elements.emplace_back(&card);
    return card;
}

engine::Text& Title(Page& page, std::string text) {
    auto& title = OverScene(Label(page.object, "Title", {kTop, {0, -260}, {900, 140}}, std::move(text), style::kTitleType));
    page.animation.topElements.elements.emplace_back(&title.object());
    return title;
}

engine::SceneObject& CoinCounter(engine::SceneObject& parent, const Place& place) {
    auto& counter = Widget(parent, "Coins", place);
    AddImage(counter, art::sprite::kPanel, style::kCard);
    // The inner sizes follow from the counter's own box. At 300 x 100 the icon is 80 square,
    // centred 50 from the left edge, and the amount gets a box 200 wide, moved 30 right of the
    // middle.
    auto& icon = Widget(counter, "Coin icon", {{0, 0.5f}, {place.size.y * 0.5f, 0}, {place.size.y * 0.8f, place.size.y * 0.8f}});
    AddImage(icon, art::sprite::kCoin);
    Label(counter, "Amount", {kCentre, {place.size.y * 0.3f, 0}, {place.size.x - place.size.y, place.size.y}}, "+0",
          place.size.y * 0.55f);
    counter.AddComponent<CoinsStatus>();
    return counter;
}

engine::SceneObject& FlyingCoinTemplate(engine::SceneObject& parent) {
    auto& coin = Widget(parent, "Coin", {kCentre, {}, {60, 60}}, false);
    AddImage(coin, art::sprite::kCoin).raycastTarget = false;
    coin.AddComponent<engine::AudioSource>().clip = sound::CoinClip();
    return coin;
}

// Returns the button it was given, so it can wrap ButtonWidget in one expression. A button that
// skips this call is not in the page's list.
engine::Button& Hold(Page& page, engine::Button& button) {
    page.animation.buttons.emplace_back(&button);
    return button;
}

engine::Button& BackButton(engine::Button& button) {
    // The page's own entrance makes it clickable again once settled, so it needs no
    // re-enabling of its own.
    button.object().AddComponent<PageBackButton>();
    return button;
}

}  // namespace content::ui
