#include "content/art/sprites.h"
#include "content/sound/clips.h"
#include "content/ui/page_frame.h"
#include "platform/audio/audio_source.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {

// Score, coins and time, one above the other, written into the controller's labels from `first`.
void ScoreLabels(Page& page, BaseGame::UiHandler& handler, std::size_t first) {
    const char* names[] = {"Score", "Coins earned", "Time"};
    for (std::size_t i = 0; i < 3; ++i) {
        float y = 260 - 130 * static_cast<float>(i);
        Label(page.object, std::string(names[i]) + " name", {kCentre, {-200, y}, {360, 100}}, names[i], 56);
        auto& value = Label(page.object, names[i], {kCentre, {220, y}, {360, 100}}, "0", 64);
        handler.textfields[first + i] = engine::Ref<engine::Text>(&value);
        page.animation.leftElements.elements.emplace_back(&value.object());
    }
}

engine::Button& BottomButton(Page& page, const char* name, float x, const char* sprite, const char* icon,
                             std::function<void()> onClick = nullptr) {
    auto& button =
        Hold(page, ButtonWidget(page.object, name, {kBottom, {x, 330}, {220, 180}}, sprite, icon, std::move(onClick)));
    page.animation.bottomElements.elements.emplace_back(&button.object());
    return button;
}

engine::SceneObject& Hidden(engine::SceneObject& object) {
    object.SetActive(false);
    return object;
}

}  // namespace

engine::SceneObject& BuildLevelFailedPage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 1 LevelFailed", true);
    Title(page, "LEVEL FAILED");
    ScoreLabels(page, handler, 4);
    BottomButton(page, "Menu", -260, sp::kButtonBlue, sp::kHome, [&handler] { handler.GoMenu(); });
    BottomButton(page, "Retry", 0, sp::kButtonGreen, sp::kRetry, [&handler] { handler.Retry(); });
    auto& skip = BottomButton(page, "Skip level", 260, sp::kButtonOrange, sp::kVideo, [&handler] { handler.SkipLevel(); });
    handler.skipLevel = engine::Ref<engine::SceneObject>(&skip.object());
    return page.object;
}

engine::SceneObject& BuildLevelCompletePage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 2 LevelComplete", true);
    Title(page, "LEVEL COMPLETE");
    auto& number = Label(page.object, "Level number", {kTop, {0, -390}, {600, 90}}, "LEVEL 1", 64);
    handler.lcLevelNumTxt = engine::Ref<engine::Text>(&number);
    page.animation.topElements.elements.emplace_back(&number.object());

    auto& starRow = Widget(page.object, "Stars", {kCentre, {0, 480}, {600, 180}});
    for (int i = 0; i < 3; ++i) {
        auto& slot = Widget(starRow, "Star slot " + std::to_string(i), {kCentre, {-200.0f + 200.0f * static_cast<float>(i), 0}, {160, 160}});
        AddImage(slot, sp::kStarOutline);
    }
    page.animation.scaleElements.elements.emplace_back(&starRow);
    ScoreLabels(page, handler, 1);

    auto& coins = CoinCounter(page.object, {kTopRight, {-200, -120}, {300, 90}});
    handler.destinatioPoint = engine::Ref<engine::SceneObject>(&coins.child(0));
    page.animation.rightElements.elements.emplace_back(&coins);
    auto& origin = Widget(page.object, "Coins from", {kCentre, {220, 130}, {10, 10}});
    handler.creationPoint = engine::Ref<engine::SceneObject>(&origin);
    auto& coin = Widget(page.object, "Coin", {kCentre, {}, {60, 60}}, false);
    AddImage(coin, sp::kCoin).raycastTarget = false;
    coin.AddComponent<engine::AudioSource>().clip = sound::CoinClip();
    handler.coinRef = engine::Ref<engine::SceneObject>(&coin);

    auto& bar = Widget(page.object, "Vehicle progress", {kCentre, {0, -160}, {700, 60}});
    AddImage(bar, sp::kProgressBack);
    auto& fill = Widget(bar, "Fill", {kCentre, {}, {680, 44}});
    auto& fillImage = AddImage(fill, sp::kProgressFill);
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = engine::Image::FillOrigin::Left;
    fillImage.SetFillAmount(0);
    handler.fishProgressBar = engine::Ref<engine::Image>(&fillImage);
    handler.fishProgressTxt = engine::Ref<engine::Text>(&Label(bar, "Progress", {kCentre, {}, {300, 60}}, "0/5", 44));
    page.animation.onlyFadeElements.elements.emplace_back(&bar);

    auto& boss = Widget(page.object, "Boss progress", {kCentre, {0, -280}, {700, 80}});
    handler.bossSet1 = engine::Ref<engine::SceneObject>(&boss);
    handler.bossProgressStartCount =
        engine::Ref<engine::Text>(&Label(boss, "Start count", {{0, 0.5f}, {40, 0}, {80, 80}}, "1", 48));
    for (int i = 0; i < 5; ++i) {
        auto& dot = Widget(boss, "Dot " + std::to_string(i), {{0, 0.5f}, {140.0f + 100.0f * static_cast<float>(i), 0}, {50, 50}});
        AddImage(dot, sp::kDot, engine::Color::Hex(0x9aa0a6));
        AddImage(Hidden(Widget(dot, "Green", {kCentre, {}, {50, 50}})), sp::kDot, engine::Color::Hex(0x4cc35a));
        handler.bossProgressDots.emplace_back(&dot);
    }
    auto& end = Widget(boss, "End", {{1, 0.5f}, {-60, 0}, {90, 90}});
    handler.progressEndImg = engine::Ref<engine::Image>(&AddImage(end, sp::kCrown));
    handler.bossImg = sp::kCrown;
    handler.bonusImg = sp::kGift;
    auto& glow = Widget(boss, "Highlight", {kCentre, {}, {720, 100}});
    handler.bossEffectImg = engine::Ref<engine::Image>(&AddImage(glow, sp::kWhite, {1, 1, 1, 0.15f}));
    page.animation.onlyFadeElements.elements.emplace_back(&boss);

    BottomButton(page, "Next", 0, sp::kButtonGreen, sp::kArrowRight, [&handler] { handler.NextLevel(); });
    auto& chest = BottomButton(page, "Chest", -260, sp::kButtonOrange, sp::kChest);
    auto& bossLevel = BottomButton(page, "Boss level", 260, sp::kButtonRed, sp::kCrown);
    auto& bonus = BottomButton(page, "Bonus", 260, sp::kButtonBlue, sp::kGift);
    handler.chestBtn = engine::Ref<engine::SceneObject>(&Hidden(chest.object()));
    handler.bossLvlBtn = engine::Ref<engine::SceneObject>(&Hidden(bossLevel.object()));
    handler.bonusBtn = engine::Ref<engine::SceneObject>(&Hidden(bonus.object()));
    return page.object;
}

}  // namespace content::ui
