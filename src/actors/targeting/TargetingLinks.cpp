/*
 * Answers targeting's questions by reading enemy parameters, combat status, the map's gimmicks,
 * the camera and the boss battle. These functions keep no state of their own. Where a manager,
 * status or record is absent, the lookups give an empty handle, false, zero or nothing appended,
 * so callers need no checks of their own for that. The append functions add to what the caller's
 * vector already holds.
 */
#include "actors/targeting/TargetingLinks.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "ingame/map/MapManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

bool IsOnCamera(const Character& character) {
    // Looks up the camera and builds its projection on every call, so a loop over many characters
    // should build one projection and use the other overload. Without a main camera nothing counts
    // as in view.
    const Handle<Camera> camera = FindMainCamera();
    return camera && IsOnCamera(character, ViewportProjection(*camera));
}

bool IsOnCamera(const Character& character, const ViewportProjection& view) {
    // The character's own place, where its model is drawn, whatever stands in for it as a target.
    return view.Contains(character.Component::GetTransform()->Position());
}

Vector3 PushBackCapsulePosition(const Character& character) {
    return character.GetBulletTargetPosition();
}

// Not written yet by their owners.

Handle<ITargetable> ForcedTargetOf(const Character& enemy) {
    const Ptr<CharacterStatus>& status = enemy.Status();
    return status && status->HasForceTargetTransform() ? Handle<ITargetable>(status->GetForceTargetTransform())
                                                       : nullptr;
}

bool HasForcedTarget(const Character& enemy) {
    const Ptr<CharacterStatus>& status = enemy.Status();
    return status && status->HasForceTargetTransform();
}

bool HasDetailParts(const Character& enemy) {
    return enemy.HasDetailParts();
}

// Does not empty `parts` first, so a caller that reuses its vector must clear it, or earlier parts
// stay in it.
void AppendDetailParts(const Character& enemy, std::vector<Handle<ITargetable>>& parts) {
    const Ptr<CharacterStatus>& status = enemy.Status();
    if (!status || !status->HasRegionTransforms())
        return;
    for (const Ptr<ITargetable>& part : status->GetRegionTransforms())
        parts.emplace_back(part);
}

void AppendAttackGimmicks(std::vector<Handle<ITargetable>>& gimmicks) {
    // The controller is asked for anew on each call, so the answer follows the map that is current
    // now; without a map nothing is added.
    const Ptr<GimmickController> controller = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    if (!controller)
        return;
    for (const Handle<AttackInteractionObject>& gimmick : controller->AttackInteractableGimmickList())
        if (gimmick)
            gimmicks.emplace_back(gimmick);
}

bool IsBossEnemy(const Character& enemy) {
    const EnemyParameter* parameter = EnemyParameter::Find(enemy);
    return parameter && parameter->IsBoss;
}

bool IsMountMonsterEnemy(const Character& enemy) {
    const EnemyParameter* parameter = EnemyParameter::Find(enemy);
    return parameter && parameter->IsMoumon();
}

// Walks from the parameter to the unit record, then to the model and its AI record, and stops
// where a link is missing. Without a unit record only the boss flag can be set; without a model or
// AI record the search range is 0.
EnemyRecordFacts RecordFactsOf(const Character& enemy) {
    const EnemyParameter* parameter = EnemyParameter::Find(enemy);
    const EnemyUnitModel* unit = parameter ? parameter->EnemyUnitModel.Get() : nullptr;
    if (!unit)
        return {.boss = parameter && parameter->IsBoss};
    const EnemyModel* model = unit->Enemy().Get();
    return {.boss = parameter->IsBoss,
            .mountMonster = model && model->MonsterType == MonsterType::MountMonster,
            .threat = parameter->IsThreat(),
            .searchRange = model && model->EnemyAi ? model->EnemyAi->SearchRange : 0};
}

// The pointers serve for comparison only. An enemy without a parameter gets the default key, so
// two such enemies compare equal.
EnemyRecordKey RecordKeyOf(const Character& enemy) {
    const EnemyParameter* parameter = EnemyParameter::Find(enemy);
    return parameter ? EnemyRecordKey{parameter, parameter->EnemyUnitModel.Get(), parameter->IsBoss} : EnemyRecordKey{};
}

// Without an enemy manager at the time of the call the subscription is empty and does not attach
// itself later, so the caller has to subscribe again once the manager exists.
Subscription SubscribeBossRelease(Action<Handle<Character>> onRelease) {
    return EnemyManager::IsValid() ? EnemyManager::I()->onReleaseBossEnemy.Subscribe(onRelease) : Subscription();
}

// Needs the in-game manager, its situation and the boss battle controller to exist already; if one
// is absent the result is an empty subscription.
Subscription SubscribeBossBattleStart(Action<const BossBattleSituation*> onStart) {
    const Ptr<InGameSituationManager> situation = InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
    const Ptr<BossBattleController> battles = situation ? situation->BossBattle() : nullptr;
    return battles ? battles->onStartBossBattle.Subscribe(onStart) : Subscription();
}

Handle<Character> LeadingBossOf(const BossBattleSituation& situation) {
    return situation.LeadingBoss();
}

std::vector<Handle<Character>> BattleBossesOf(const BossBattleSituation& situation) {
    return situation.BattleBosses();
}

} // namespace Velk
