/*
 * Covers or uncovers the screen around an episode with a fade or the loading tips, wrapped so that
 * a coroutine can await it. CreateTransition picks the module and Run awaits its callback. Fade
 * and Tips act when the screen is not yet in the wanted state and otherwise complete at once.
 */
#include "episode/EpisodeTransition.h"

#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"

namespace Velk {
namespace {

constexpr float FADE_TIME = 0.5f;

Handle<UIFade> ScreenFade() {
    return UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
}

} // namespace

void EpisodeTransition::Fade::Execute(Action<> onComplete) {
    const Handle<UIFade> fade = ScreenFade();
    if (fade && m_IsFadeOut && !fade->IsFadeOut()) {
        fade->Out(m_Color, std::move(onComplete), FADE_TIME);
    } else if (fade && !m_IsFadeOut && fade->IsFadeOut()) {
        fade->In(std::move(onComplete), FADE_TIME);
    } else {
        // Also reached without a fade, or when a fade-out finds the screen already out. The
        // callback must still run, or Run would wait for ever.
        onComplete();
    }
}

void EpisodeTransition::Tips::Execute(Action<> onComplete) {
    const Handle<UIManager> ui = UIManager::I();
    if (ui && m_IsFadeOut && !ui->IsShowLoadingTips()) {
        ui->ShowLoading(std::move(onComplete));
    } else if (ui && !m_IsFadeOut && ui->IsShowLoadingTips()) {
        // The display leaves the screen fade black under it; once it has gone, that fade comes in as well, unless it
        // is kept black.
        ui->HideLoading([onComplete] {
            // Looked up again when the tips have gone, so the test sees the fade's state at that
            // moment.
            const Handle<UIFade> fade = ScreenFade();
            if (fade && fade->IsFadeOut() && !fade->IsFadeOutKeep())
                fade->In(onComplete, FADE_TIME);
            else
                onComplete();
        });
    } else {
        onComplete();
    }
}

Ptr<IEpisodeModule> EpisodeTransition::CreateTransition(EpisodeTransitionType type, bool isFadeOut) {
    switch (type) {
    case EpisodeTransitionType::None:
        return Make<None>();
    case EpisodeTransitionType::Tips:
        return Make<Tips>(isFadeOut);
    case EpisodeTransitionType::WhiteFade:
        return Make<Fade>(isFadeOut, Color(1, 1, 1, 1));
    // Every type not listed above becomes a fade in the class's default colour.
    default:
        return Make<Fade>(isFadeOut);
    }
}

Routine EpisodeTransition::Run(Ptr<IEpisodeModule> transition) {
    // Lives in the coroutine frame, so the callback's reference holds across the wait. A callback
    // that runs inside Execute is noticed as well.
    bool completed = false;
    transition->Execute({transition, [&completed] { completed = true; }});
    co_await WaitUntil([&completed] { return completed; });
}

} // namespace Velk
