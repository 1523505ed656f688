#pragma once

#include "app/sceneui/SharedUIType.h"
#include "app/sceneui/UISceneSortOrderController.h"
#include "app/systemui/backgrounds/UIBackgroundSwitch.h"

namespace Velk {

class AppGameScene;
class SharedSceneUI;
class UIModelRendererActivator;
class UIOutGameHeaderController;

/// Makes the screens' UI follow the scene stack. At the end of a transition it waits for the incoming screen's
/// layouts, hides or closes those of the outgoing ones, and then opens or shows the incoming ones.
class SceneUITransitionController final : public SceneManagement::GameSceneManagerComponent {
public:
    using ScenePtr = Ptr<SceneManagement::GameScene>;
    using SceneList = SceneManagement::GameSceneList;

    SceneUITransitionController();

    void SetBackgroundController(Handle<UIBackgroundController> controller) {
        m_BackgroundSwitch.SetController(std::move(controller));
    }
    void SetOutGameHeaderController(Ptr<UIOutGameHeaderController> controller) {
        m_OutGameHeaderController = std::move(controller);
    }

    void OnPrepareScene(const ScenePtr& scene) override { AddSharedUI(scene); }
    Routine OnFinishPushTransition(ScenePtr nextScene, ScenePtr lastScene) override;
    Routine OnFinishChangeTransition(ScenePtr nextScene, SceneList lastScenes) override;
    Routine OnFinishExitTransition(ScenePtr nextScene, SceneList lastScenes) override;

private:
    /// Closes and hides side by side, with the shared layouts parked meanwhile.
    Routine CloseAndHide(SceneList toClose, SceneList toHide);
    Routine ProcessPendingScenes();
    void UpdateHeader(const ScenePtr& scene);

    /// Those of the existing shared layouts that the scene requires.
    std::vector<SharedUIType> SharedTypesOf(const ScenePtr& scene) const;
    void AddSharedUI(const ScenePtr& scene);
    void RemoveSharedUI(const ScenePtr& scene);
    void UnassignSharedUI(const ScenePtr& scene);
    void ReleaseSharedUI(const SceneList& scenes);

    UIBackgroundSwitch m_BackgroundSwitch;
    Ptr<UIOutGameHeaderController> m_OutGameHeaderController;
    Ptr<UIModelRendererActivator> m_UIModelRendererActivator;
    UISceneSortOrderController m_UISceneSortOrderController;
    /// These two outlast a transition only when the incoming screen skips its open.
    SceneList m_HidePendingList;
    SceneList m_ClosePendingList;
    Ptr<SharedSceneUI> m_SharedSceneUI;
    /// Parked, to be handed back.
    std::vector<SharedUIType> m_UsingTypes;
};

} // namespace Velk
