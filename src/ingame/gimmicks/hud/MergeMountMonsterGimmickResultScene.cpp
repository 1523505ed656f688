/*
 * Runs the success screen of a merge: StartImpl loads the layout, the layout's component plays its
 * animation, and the end of that hands the scene to the parameter's onFinish.
 */
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickResultScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"

namespace Velk {

VELK_REGISTER(MergeMountMonsterGimmickResultScene) {}

VELK_REGISTER(UIMergeMountMonsterGimmickResult) {
    VELK_FIELDS(m_MergeSuccessAnimationController);
}

void MergeMountMonsterGimmickResultScene::StartImpl() {
    const Ptr<UIInstance> instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    instance->Setup<UIMergeMountMonsterGimmickResult>(
        {this, [this](const Handle<UIMergeMountMonsterGimmickResult>& result) {
             const Ptr<Parameter> parameter = Param();
             // Without the component or a parameter, or for another type, nothing plays and
             // onFinish is not called.
             if (!result || !parameter || parameter->type != Type::Success)
                 return;
             // The callback captures the parameter itself, so onFinish is still at hand when the
             // animation ends.
             result->PlaySuccess(
                 {this, [this, parameter] { parameter->onFinish.Invoke(Handle<SceneManagement::GameScene>(this)); }});
         }});
}

void UIMergeMountMonsterGimmickResult::PlaySuccess(const Action<>& onEnd) {
    if (!m_MergeSuccessAnimationController) {
        onEnd.Invoke();
        return;
    }
    m_MergeSuccessAnimationController->Play(MERGE_SUCCESS_UI_ANIM_NAME, SimpleAnimationPlayer::DEFAULT_FADE, 1, onEnd);
}

} // namespace Velk
