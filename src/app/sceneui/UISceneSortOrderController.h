#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

/// A screen with elements that draw at sorting orders of their own, and so would show through the screen above.
class IHasOverrideSortingElementScene {
public:
    virtual ~IHasOverrideSortingElementScene() = default;

    virtual int MaxOrder() const = 0;
    virtual void OnBehind() = 0;
    virtual void OnFront() = 0;
};

class ISettableCanvasOrderScene {
public:
    virtual ~ISettableCanvasOrderScene() = default;

    virtual void SetCanvasOrder(int order) = 0;
    virtual void ResetCanvasOrder() = 0;
};

/// Lifts an arriving or leaving screen over such elements for the length of its transition.
class UISceneSortOrderController {
public:
    void OnStartPushTransition(const Ptr<SceneManagement::GameScene>& nextScene,
                               const Ptr<SceneManagement::GameScene>& lastScene);
    void OnCompletePushTransition();
    void OnStartExitTransition(const Ptr<SceneManagement::GameScene>& nextScene,
                               const SceneManagement::GameSceneList& lastScenes);
    void OnCompleteExitTransition();

private:
    void Lift(const Ptr<SceneManagement::GameScene>& upper, const Ptr<SceneManagement::GameScene>& lower);
    bool IsLifted() const { return sortingElementScene && settableScene; }

    Ptr<IHasOverrideSortingElementScene> sortingElementScene;
    Ptr<ISettableCanvasOrderScene> settableScene;
};

} // namespace Velk
