#include "ingame/merge/GetMountMonsterPopupScene.h"

#include "app/shell/GameManager.h"

namespace Velk {

VELK_REGISTER(GetMountMonsterPopupScene::SceneParameter) {}
VELK_REGISTER(GetMountMonsterPopupScene) {}

void GetMountMonsterPopupScene::FinishImpl() {
    const Value& param = GameScene::Param();
    if (!param.Is<Ptr<SceneParameter>>())
        return;
    const Ptr<SceneParameter> parameter = param.As<Ptr<SceneParameter>>();
    parameter->OnComplete();
    if (parameter->isInGamePause && GameManager::IsValid())
        GameManager::I()->Resume();
}

} // namespace Velk
