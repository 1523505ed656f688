/*
 * Decides how the direction of a first encounter ends, and keeps its reticle, target and camera in
 * step with play. OnUpdateCondition reacts to each change of situation, EndingOf picks the ending
 * from the situations of the moment and an earlier wipe-out, and Exit gives the target and the
 * camera back.
 */
#include "ingame/flow/FirstEncountDirection.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyController.h"
#include "actors/movement/LookDirection.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameSituationManager.h"
#include "outgame/breeding/encounter/UIUnidentifiedEnemySearch.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(FirstEncountDirection) {}

FirstEncountDirection::Ending FirstEncountDirection::EndingOf(const ISituationCondition& condition, bool hasCard,
                                                              bool wasAnnihilated) {
    if (!hasCard)
        return Ending::NoCard;
    using enum InGameSituation;
    // The wasAnnihilated flag covers a wipe-out that is already over, which AnnihilationPlayer no
    // longer shows.
    const bool movedOn = condition.IsActive(QuestResult) || condition.IsActive(QuestComplete) || wasAnnihilated ||
                         condition.IsActive(AnnihilationPlayer) || !condition.IsActive(FirstEncountMountMonster) ||
                         condition.IsActive(MergeDirection);
    return movedOn ? Ending::SkipCard : Ending::Card;
}

void FirstEncountDirection::OnUpdateCondition(const ISituationCondition& condition) {
    using enum InGameSituation;
    // Noted before the reticle check, so that a wipe-out counts even while there is no reticle.
    if (condition.IsActive(AnnihilationPlayer))
        wasAnnihilated = true;
    if (!reticle)
        return;
    if (condition.IsActive(Pause))
        reticle->Pause();
    else
        reticle->Resume();
    if (condition.IsActive(QuestResult) || condition.IsActive(QuestComplete) || condition.IsActive(MergeDirection))
        reticle->ForceFinish();
}

void FirstEncountDirection::Exit() {
    if (target) {
        if (const Ptr<LookDirection>& look = target->Look()) {
            look->UseTarget = false;
            look->EnableLimit = false;
            look->SetForwardAngleAxis(0);
        }
        const Handle<EnemyController> controller = target->GetSceneObject()->GetComponent<EnemyController>();
        if (controller && !controller->IsEnabled())
            controller->SetEnabled(true);
    }
    // The flag is cleared as it is read, so a second Exit, or one without a camera lock-on of its
    // own, leaves the camera's current lock-on alone.
    if (std::exchange(cameraLockOn, false) && CameraManager::IsValid())
        CameraManager::I()->ChangeLockOnCharacter(nullptr);
}

} // namespace Velk
