/*
 * Keeps a list of the scenes that want a pattern and searches it from newest to oldest for the UI
 * that gets the panel. A push records the scene and then searches, a change first forgets the old
 * scenes, and an exit forgets and searches without recording anything.
 */
#include "app/systemui/backgrounds/UIBackgroundSwitch.h"

#include "app/scenes/AppGameScene.h"
#include "app/systemui/backgrounds/UIBackgroundController.h"

#include <ranges>

namespace Velk {
namespace {

bool UsesPattern(const Ptr<SceneManagement::GameScene>& scene) {
    const auto configured = scene.As<IHasUIBGConfig>();
    return configured && configured->GetUIBGConfig().tilingTexture;
}

} // namespace

void UIBackgroundSwitch::UpdateBGForPush(const ScenePtr& nextScene) {
    UpdateSceneStack(nextScene);
    UpdateBG(nextScene);
}

void UIBackgroundSwitch::UpdateBGForChange(const ScenePtr& nextScene, const SceneList& lastScenes) {
    Forget(lastScenes);
    UpdateBGForPush(nextScene);
}

void UIBackgroundSwitch::UpdateBGForExit(const ScenePtr& nextScene, const SceneList& lastScenes) {
    Forget(lastScenes);
    UpdateBG(nextScene);
}

void UIBackgroundSwitch::RemoveScenes(const SceneList& lastScenes) {
    Forget(lastScenes);
    if (!m_BGUseSceneStack.empty())
        UpdateBG(m_BGUseSceneStack.back());
}

void UIBackgroundSwitch::UpdateSceneStack(const ScenePtr& nextScene) {
    // Scenes without a pattern are not recorded, and neither is any scene that arrives before the
    // controller is set.
    if (m_Controller && UsesPattern(nextScene))
        m_BGUseSceneStack.push_back(nextScene);
}

void UIBackgroundSwitch::UpdateBG(const ScenePtr& activeScene) {
    if (!m_Controller)
        return;
    for (const ScenePtr& scene : m_BGUseSceneStack | std::views::reverse) {
        const Ptr<AppGameScene> screen = scene.As<AppGameScene>();
        if (!screen || !UsesPattern(scene))
            continue;
        const Ptr<SceneUI> ui = screen->UI();
        // The active scene wins even if its UI is not visible. An older one must both keep its UI
        // on pause and be visible, or the search goes on below it.
        if (scene == activeScene || (!screen->HideUIOnPauseAuto() && ui->IsVisible())) {
            m_Controller->SetPattern(ui);
            return;
        }
    }
    m_Controller->RemovePattern();
}

void UIBackgroundSwitch::Forget(const SceneList& scenes) {
    // Erases every equal entry, so a scene that was recorded twice is gone after one call.
    for (const ScenePtr& scene : scenes)
        std::erase(m_BGUseSceneStack, scene);
}

} // namespace Velk
