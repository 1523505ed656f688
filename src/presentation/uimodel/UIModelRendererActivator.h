#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class UIModelRendererActivator final : public Object {
public:
    using ScenePtr = Ptr<SceneManagement::GameScene>;
    using SceneList = SceneManagement::GameSceneList;

    void OnFinishPushTransition(const ScenePtr&, const ScenePtr&) {
        VELK_PENDING("UIModelRendererActivator::OnFinishPushTransition");
    }
    void OnFinishChangeTransition(const ScenePtr&, const SceneList&) {
        VELK_PENDING("UIModelRendererActivator::OnFinishChangeTransition");
    }
    void OnFinishExitTransition(const ScenePtr&, const SceneList&) {
        VELK_PENDING("UIModelRendererActivator::OnFinishExitTransition");
    }
};

} // namespace Velk
