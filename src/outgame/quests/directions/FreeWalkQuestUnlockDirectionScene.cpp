/*
 * Loads the belt's layout, plays the belt and completes on its tap; the opener's callback runs in
 * the finish step, after the base class's own.
 */
#include "outgame/quests/directions/FreeWalkQuestUnlockDirectionScene.h"

#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockBeltDirection.h"

namespace Velk {

VELK_REGISTER(FreeWalkQuestUnlockDirectionParameter) {}
VELK_REGISTER(FreeWalkQuestUnlockDirectionScene) {}

Routine FreeWalkQuestUnlockDirectionScene::OnCreateSceneImpl() {
    co_await LoadDirectionLayout(LAYOUT);
    const Handle<UIUnlockBeltDirection> belt = FindDirection<UIUnlockBeltDirection>();
    // With no belt there is nothing to tap, so the scene completes at once.
    if (!belt) {
        Complete();
        co_return;
    }
    belt->Play({this, [this] { Complete(); }}, {});
}

void FreeWalkQuestUnlockDirectionScene::FinishImpl() {
    UnlockDirectionScene::FinishImpl();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
