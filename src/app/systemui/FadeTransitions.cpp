/*
 * Drives the screen fade around scene transitions through the UI manager's UIFade. The start of an
 * opening resets m_OpeningCover, a fade-out records its length there, and the end of an opening
 * either fades in as usual or, for a screen that closes at once, undoes just that cover. Without a
 * UI manager the fade requests yield empty routines.
 */
#include "app/systemui/FadeTransitions.h"

#include "app/scenes/UIScene.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"

namespace Velk {

Routine AppFadeController::OnStartPushTransition(ScenePtr nextScene, ScenePtr lastScene) {
    // Reset before the base runs, so that a cover left from an earlier transition is not undone by
    // this one.
    m_OpeningCover = 0;
    return FadeController::OnStartPushTransition(std::move(nextScene), std::move(lastScene));
}

Routine AppFadeController::OnFinishPushTransition(ScenePtr nextScene, ScenePtr lastScene) {
    if (IsClosingAtOnce(nextScene))
        return UncoverOpening();
    return FadeController::OnFinishPushTransition(std::move(nextScene), std::move(lastScene));
}

Routine AppFadeController::OnStartChangeTransition(ScenePtr nextScene, SceneList lastScenes) {
    m_OpeningCover = 0;
    return FadeController::OnStartChangeTransition(std::move(nextScene), std::move(lastScenes));
}

Routine AppFadeController::OnFinishChangeTransition(ScenePtr nextScene, SceneList lastScenes) {
    if (IsClosingAtOnce(nextScene))
        return UncoverOpening();
    return FadeController::OnFinishChangeTransition(std::move(nextScene), std::move(lastScenes));
}

Routine AppFadeController::OnRequestFadeIn(float length, Value) {
    return UIManager::IsValid() ? UIManager::I()->Fade()->InCoroutine({}, length) : Routine();
}

Routine AppFadeController::OnRequestFadeOut(float length, Value) {
    if (!UIManager::IsValid())
        return {};
    const Handle<UIFade> fade = UIManager::I()->Fade();
    // Read before the fade-out starts. A request of 0.3 on a clear screen records 0.3; on a screen
    // already faded out it records 0, and UncoverOpening then leaves the fade alone.
    m_OpeningCover = fade->IsFadeOut() ? 0 : length;
    return fade->OutCoroutine(UIFade::FadeOutColor, {}, length);
}

Routine AppFadeController::UncoverOpening() {
    // Taking the value clears it, so one cover is undone at most once.
    const float cover = std::exchange(m_OpeningCover, 0);
    return cover > 0 ? OnRequestFadeIn(cover, {}) : Routine();
}

bool AppFadeController::IsClosingAtOnce(const ScenePtr& scene) {
    // A scene that is no AppGameScene gives null here and gets the ordinary fade.
    const Ptr<AppGameScene> screen = scene.As<AppGameScene>();
    return screen && screen->IsClosingAtOnce();
}

Routine SceneSystemUIController::Apply(const ScenePtr& scene) {
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->SetRaycastBlock(scene.Is<UIScene<>>());
    return {};
}

} // namespace Velk
