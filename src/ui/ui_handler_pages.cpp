#include "platform/core/engine.h"
#include "services/sound_manager.h"
#include "ui/ui_base.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {

void UIHandlerBase::ShowPage(int page, float delay) { StartRoutine(ShowPageFun(page, delay)); }

void UIHandlerBase::ShowPage(int page) { ShowPage(page, 0); }

engine::Routine UIHandlerBase::ShowPageFun(int page, float _delay) {
    currentPageIndex = page;
    const int request = ++pageRequests_;
    engine().log().Info("ShowPageFun ", page);
    HidePagesUp();
    co_await engine::Wait(_delay);
    // A page asked for while this one waited is the one to show: showing this one as well
    // would leave two pages up, one over the other.
    if (request != pageRequests_) co_return;
    // With the game's time standing still (paused) a page's exit would never end.
    if (engine().time().timeScale() <= 0) FinishExitsNow();
    ShowPageObject(page);
    PlayPageMusic(page);
}

void UIHandlerBase::HidePagesUp() {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        engine::SceneObject* page = pages[i].get();
        if (!page || !page->activeSelf()) continue;
        if (auto* animated = page->GetComponent<UIBase>())
            animated->TweenOutAllElements();
        else
            page->SetActive(false);
        lastPageIndex = static_cast<int>(i);
    }
}

void UIHandlerBase::FinishExitsNow() {
    for (auto& page : pages)
        if (auto* animated = page ? page->GetComponent<UIBase>() : nullptr) animated->CompleteExitNow();
}

void UIHandlerBase::ShowPageObject(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) {
        engine().log().Error("no such page ", page);
        return;
    }
    engine::SceneObject* object = pages[static_cast<std::size_t>(page)].get();
    if (!object) return;
    // A page asked for again while its exit is still under way would be taken down by the end
    // of that exit; it ends now so the page enters afresh.
    if (auto* animated = object->GetComponent<UIBase>()) animated->CompleteExitNow();
    object->SetActive(true);
}

bool UIHandlerBase::InGameScene() const {
    return engine().scenes().activeName().find(GameSceneName) != std::string::npos;
}

void UIHandlerBase::PlayPageMusic(int page) {
    SoundManager* sound = _soundManager.get();
    if (!sound) return;
    bool inGame = InGameScene();
    switch (page) {
        case 0:
            sound->PlayBgOf(0, true, 0);
            break;
        case 1:
            sound->PlayBgOf(1, !inGame, 0);
            break;
        case 2:
            if (inGame) sound->PlayBgOf(2, false, 0);
            engine().log().Info("current Scene ", engine().scenes().activeName(), " pageIndex ", page);
            break;
        case 3:
            if (inGame) sound->StopBgM();
            break;
        case 4:
            if (!inGame) sound->PlayBgOf(1, false, 0);
            break;
        default:
            break;
    }
}

}  // namespace BaseGame
