/*
 * Builds the layout path from the generation, loads it and plays the belt found there, completing
 * the scene when the belt ends or when there is none. On finish the effects go first, and then an
 * executing tutorial finishes its current step.
 */
#include "outgame/quests/directions/UnlockGenerationDirectionScene.h"

#include "app/shell/GameManager.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockBeltDirection.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk {

VELK_REGISTER(UnlockGenerationDirectionParameter) {
    VELK_FIELDS(Generation);
}
VELK_REGISTER(UnlockGenerationDirectionScene) {}

std::string UnlockGenerationDirectionScene::LayoutOf(int32_t generation) {
    // Generation 4, for example, gives New/Quest/UIUnLockGeneration_4.
    return Format(ASSET_PATH, generation);
}

Routine UnlockGenerationDirectionScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    // Without a parameter the path is built with 0.
    co_await LoadDirectionLayout(LayoutOf(param ? param->Generation : 0));
    if (const Handle<UIUnlockBeltDirection> belt = FindDirection<UIUnlockBeltDirection>())
        belt->Play({this, [this] { Complete(); }}, {});
    else
        Complete();
}

void UnlockGenerationDirectionScene::FinishImpl() {
    UnlockDirectionScene::FinishImpl();
    if (GameManager::IsValid() && GameManager::I()->IsTutorialExecute()) {
        if (const Ptr<UITutorial> tutorial = GameManager::I()->InGameTutorial())
            tutorial->FinishCurrentStep();
    }
}

} // namespace Velk
