/*
 * Prepares a created enemy for its spawn slot, either restoring it or giving it a new parameter
 * and status. Both paths then share the scaling, registration, activation and controller set-up.
 * The slot must not be null; an empty enemy handle ends the call with nothing done.
 */
#include "actors/enemies/EnemySetup.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "presentation/camera/CameraSettings.h"

namespace Velk {

void EnemySetupSingle::Setup(const Handle<Character>& enemy, const Ptr<EnemyPopState>& enemyPopState, bool isRestore) {
    if (!enemy) {
        return;
    }
    const Ptr<EnemyUnitModel> unit = enemyPopState->EnemyUnitModel();
    if (isRestore) {
        enemyPopState->Restore(enemy);
    } else {
        // The slot's Id becomes the unique id, tying character and slot together.
        const Ptr<EnemyParameter> parameter = EnemyParameter::CreateFrom(enemyPopState, enemyPopState->Id);
        const Ptr<CharacterStatus> status = unit ? CharacterStatus::CreateFrom(*unit, *enemy) : nullptr;
        enemy->SetParameter(status, parameter, nullptr);
    }
    // A missing unit or a factor of zero or less gives 1, so the model never collapses or flips.
    const float scale = unit && unit->ScaleFactor > 0 ? unit->ScaleFactor : 1.0f;
    enemy->RootTransform()->SetLocalScale(Vector3::One() * scale);
    if (CharacterManager::IsValid()) {
        CharacterManager::I()->Add(enemy);
    }
    enemy->GetSceneObject()->SetActive(true);
    // Read back from the character because the restore path creates no parameter here.
    const Ptr<EnemyParameter> parameter = enemy->Parameter() ? enemy->Parameter()->EnemyParameter.Pin() : nullptr;
    if (const Handle<EnemyController> controller = enemy->GetSceneObject()->GetComponent<EnemyController>()) {
        controller->Initialize(enemy, enemyPopState);
        enemyPopState->Deactivated.Add(controller, &AI::AIController::EnemyPopState_Deactivated);
        // The thresholds need both the parameter and the controller's tree data; if either is
        // absent, they are left alone.
        if (parameter && controller->GetBTParameter()) {
            parameter->CalcBTParameter(*controller->GetBTParameter());
        }
    }
    // Inactive children are searched too, so a hidden model still supplies its boss camera
    // setting.
    const Handle<MonsterModelSetting> model =
        enemy->GetSceneObject()->GetComponentInChildren<MonsterModelSetting>(Inactive::Include);
    if (parameter && model && model->HasBossCameraSetting()) {
        parameter->SetBossCameraSetting(model->GetBossCameraSetting());
    }
}

} // namespace Velk
