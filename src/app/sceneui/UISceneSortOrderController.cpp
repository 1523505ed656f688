/*
 * Gives the upper screen of a transition a canvas order above the lower screen's own sorted
 * elements, and takes it back when the transition completes. Each start call stores the pair
 * through Lift; the matching complete call needs that pair and then clears it.
 */
#include "app/sceneui/UISceneSortOrderController.h"

#include "framework/scene/GameScene.h"

namespace Velk {

using SceneManagement::GameScene;

void UISceneSortOrderController::Lift(const Ptr<GameScene>& upper, const Ptr<GameScene>& lower) {
    sortingElementScene = lower.As<IHasOverrideSortingElementScene>();
    settableScene = upper.As<ISettableCanvasOrderScene>();
    // Both casts must succeed. With a MaxOrder of 7, the upper screen gets 8.
    if (IsLifted())
        settableScene->SetCanvasOrder(sortingElementScene->MaxOrder() + 1);
}

void UISceneSortOrderController::OnStartPushTransition(const Ptr<GameScene>& nextScene,
                                                       const Ptr<GameScene>& lastScene) {
    Lift(nextScene, lastScene);
}

void UISceneSortOrderController::OnCompletePushTransition() {
    if (IsLifted()) {
        // OnBehind comes while the upper screen still has its lifted order.
        sortingElementScene->OnBehind();
        settableScene->ResetCanvasOrder();
    }
    *this = {};
}

void UISceneSortOrderController::OnStartExitTransition(const Ptr<GameScene>& nextScene,
                                                       const SceneManagement::GameSceneList& lastScenes) {
    // With several leaving scenes, or none, the upper screen is null and no order is set.
    Lift(lastScenes.size() == 1 ? lastScenes.front() : nullptr, nextScene);
}

void UISceneSortOrderController::OnCompleteExitTransition() {
    if (IsLifted()) {
        settableScene->ResetCanvasOrder();
        sortingElementScene->OnFront();
    }
    *this = {};
}

} // namespace Velk
