/*
 * Plays one level-up direction over a target and closes when it ends. The layout is awaited first,
 * then the direction inside it starts with the parameter's values. Its end callback completes the
 * scene, and finishing tells the opener through OnCompleteScene.
 */
#include "outgame/upgrade/UpgradeLevelUpScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"

namespace Velk {

VELK_REGISTER(UpgradeLevelUpSceneParameter) {
    VELK_FIELDS(UpgradeType);
}
VELK_REGISTER(UpgradeLevelUpScene) {}

Routine UpgradeLevelUpScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    // Without a parameter a default one stands in, so the direction still starts, with no target
    // set.
    const Ptr<Parameter> param = Param() ? Param() : Make<Parameter>();
    layout->Setup<UIUpgradeDirection>({this, [this, param](const Handle<UIUpgradeDirection>& direction) {
                                           // Nothing would call back without a direction, and
                                           // escape is off, so the scene closes at once.
                                           if (!direction) {
                                               Complete();
                                               return;
                                           }
                                           direction->Play(param->TargetRect, param->UpgradeType,
                                                           {this, [this] { Complete(); }}, param->FadeAnimationCtl,
                                                           param->OnVisibleLevelUp);
                                       }});
}

void UpgradeLevelUpScene::FinishImpl() {
    if (const Ptr<Parameter> param = Param())
        param->OnCompleteScene();
}

} // namespace Velk
