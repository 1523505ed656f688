#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class UIBackgroundController;

/// Follows the scene stack, and gives the patterned panel to the newest screen that wants it and is in view. It does
/// nothing until it has a controller.
class UIBackgroundSwitch {
public:
    using ScenePtr = Ptr<SceneManagement::GameScene>;
    using SceneList = SceneManagement::GameSceneList;

    void SetController(Handle<UIBackgroundController> controller) { m_Controller = std::move(controller); }

    void UpdateBGForPush(const ScenePtr& nextScene);
    void UpdateBGForChange(const ScenePtr& nextScene, const SceneList& lastScenes);
    void UpdateBGForExit(const ScenePtr& nextScene, const SceneList& lastScenes);
    /// Hands the panel to the newest screen that is left, if there is one.
    void RemoveScenes(const SceneList& lastScenes);
    /// Notes the scene without moving the panel.
    void UpdateSceneStack(const ScenePtr& nextScene);
    void UpdateBG(const ScenePtr& activeScene);

private:
    void Forget(const SceneList& scenes);

    Handle<UIBackgroundController> m_Controller;
    /// Oldest first.
    SceneList m_BGUseSceneStack;
};

} // namespace Velk
