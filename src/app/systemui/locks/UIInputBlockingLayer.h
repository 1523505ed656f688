#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class UIVirtualHierarchyObject;

/// The invisible panel of the UIInputBlockingLayer. With a button beside it, its taps are reported.
class UIInputBlocker final : public HitArea {};

/// Keeps a panel directly under the top screen's UI, so that taps beside that UI do not reach the screens below. Once
/// a transition has settled, such a tap dispatches "UI_TAP_INPUT_BLOCK_PANEL".
class UIInputBlockingLayer final : public SceneManagement::GameSceneManagerComponent {
public:
    using ScenePtr = Ptr<SceneManagement::GameScene>;
    using SceneList = SceneManagement::GameSceneList;

    /// Seconds of game time.
    static constexpr float DispatchWait = 0.5f;

    void SetInputBlocker(const Handle<UIInputBlocker>& inputBlocker);

    Routine OnStartPushTransition(ScenePtr nextScene, ScenePtr) override { return OnStart(nextScene); }
    Routine OnStartChangeTransition(ScenePtr nextScene, SceneList) override { return OnStart(nextScene); }
    Routine OnStartExitTransition(ScenePtr nextScene, SceneList) override { return OnStart(nextScene); }
    Routine OnFinishPushTransition(ScenePtr, ScenePtr) override { return OnFinish(); }
    Routine OnFinishChangeTransition(ScenePtr, SceneList) override { return OnFinish(); }
    Routine OnFinishExitTransition(ScenePtr, SceneList) override { return OnFinish(); }

private:
    Routine OnStart(const ScenePtr& nextScene);
    Routine OnFinish();
    Routine EnableDispatchWhenSettled();
    void ReportTap() const;

    Handle<UIInputBlocker> m_UIInputBlocker;
    Ptr<UIVirtualHierarchyObject> m_UIInputBlockerVirtualObject;
    bool m_EnableDispatch = false;
    RoutineHandle m_Waiting;
};

} // namespace Velk
