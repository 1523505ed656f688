#include "outgame/breeding/result/BreedingAbilityScene.h"

#include "engine/core/Pending.h"

namespace Velk {

VELK_REGISTER(BreedingAbilityScene) {}

Routine BreedingAbilityScene::OnCreateSceneImpl() {
    VELK_PENDING("BreedingAbilityScene");
    CloseAtOnce();
    co_return;
}

} // namespace Velk
