#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class IHasModelRendererListScene;

/// Keeps only the 3D model renderers of the topmost screen that has some switched on, as screens are pushed,
/// changed and exited. Its list follows the screen stack.
class UIModelRendererActivator final : public Object {
public:
    using ScenePtr = Ptr<SceneManagement::GameScene>;
    using SceneList = SceneManagement::GameSceneList;

    void OnFinishPushTransition(const ScenePtr& nextScene, const ScenePtr& lastScene);
    void OnFinishChangeTransition(const ScenePtr& nextScene, const SceneList& lastScenes);
    void OnFinishExitTransition(const ScenePtr& nextScene, const SceneList& lastScenes);

    /// The screens with model renderers still on the stack, bottom first.
    const SceneList& ModelRendererSceneStack() const { return m_ModelRendererSceneStack; }
    const ScenePtr& CurrentUsingScene() const { return m_CurrentUsingScene; }

private:
    void RegisterNextScene(const ScenePtr& nextScene);
    void RemoveScenes(const SceneList& lastScenes);
    void ActivateTopScene();
    void SwitchCurrentOff();

    SceneList m_ModelRendererSceneStack;
    ScenePtr m_CurrentUsingScene;
};

} // namespace Velk
