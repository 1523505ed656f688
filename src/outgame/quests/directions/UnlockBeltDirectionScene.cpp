/*
 * Loads the belt layout, hands the belt its message and completes the scene when the belt has
 * played out; the caller's OnComplete then runs from FinishImpl, after the base class has released
 * the effects.
 */
#include "outgame/quests/directions/UnlockBeltDirectionScene.h"

#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockBeltDirection.h"

namespace Velk {

VELK_REGISTER(UnlockBeltDirectionParameter) {}
VELK_REGISTER(UnlockBeltDirectionScene) {}

Routine UnlockBeltDirectionScene::OnCreateSceneImpl() {
    co_await LoadDirectionLayout(LAYOUT);
    const Handle<UIUnlockBeltDirection> belt = FindDirection<UIUnlockBeltDirection>();
    if (!belt) {
        // With no belt, nothing else would end the scene.
        Complete();
        co_return;
    }
    const Ptr<Parameter> param = Param();
    belt->SetText(param ? param->Message : std::string());
    belt->Play({this, [this] { Complete(); }}, {});
}

void UnlockBeltDirectionScene::FinishImpl() {
    UnlockDirectionScene::FinishImpl();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
