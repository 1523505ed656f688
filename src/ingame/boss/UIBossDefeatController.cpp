/*
 * Packs the target, the kind and the callback into one parameter and hands the opening of the
 * defeat scene to the stacker as an action.
 */
#include "ingame/boss/UIBossDefeatController.h"

#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "ingame/boss/BossDefeatScene.h"

namespace Velk {

void UIBossDefeatController::PlayBossDefeatScene(const Handle<Character>& target, BossDefeatAnimType type,
                                                 Action<> onFinished) {
    const auto parameter = Make<BossDefeatScene::Parameter>();
    parameter->Target = target;
    parameter->DefeatAnimType = type;
    parameter->onFinished = std::move(onFinished);
    // The lambda holds the parameter, which thus outlives this call while the request waits.
    // Without a scene manager the callback runs here.
    Execute([parameter] {
        if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
            scenes->Dispatch(GameCommonScene::OPEN_DEFEAT_BOSS_SCEME, Value(parameter));
        else
            parameter->onFinished();
    });
}

} // namespace Velk
