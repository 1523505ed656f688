/*
 * Answers the cameras' questions about characters, so that callers need not include the character,
 * targeting and battle headers. The lookups of the controlled character go through
 * CurrentPlayerCharacter and pass an empty handle on.
 */
#include "presentation/camera/FollowCameraTarget.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/Step.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingLinks.h"

namespace Velk {

FollowTargetState ReadFollowTarget(const Character& character) {
    FollowTargetState state;
    const CharacterState now = character.State();
    // The three flags compare one state value, so at most one of them is true.
    state.moving = now == CharacterState::Move;
    state.attacking = now == CharacterState::Attack;
    state.stepping = now == CharacterState::Step;
    const Ptr<Step> step = character.GetModule<Step>();
    state.stepModuleActive = step && step->IsActive();
    // Stays false without a targeted character, which lets an attacker's camera go on turning in
    // FollowCamera's YawRate.
    if (const Handle<Character> target = character.GetTargeting()->TargetCharacter())
        state.targetEnemyOnScreen = IsOnCamera(*target);
    // A character without player parameters counts as short range.
    if (const Ptr<CharacterParameter>& parameter = character.Parameter())
        if (const PlayerParameter* player = parameter->PlayerParameter.Get())
            state.longRange = player->Range() == PlayerParameter::RangeType::Long;
    return state;
}

Vector3 FollowTargetForward(const Character& character) {
    return character.GetTransform()->Forward();
}

bool CanLookAt(const Character& character) {
    return character.CanLookAt();
}

Handle<Character> CurrentPlayerCharacter() {
    // The manager is tested first, so this can be called while none exists.
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

Handle<Character> CurrentPlayerLockOnEnemy() {
    const Handle<Character> player = CurrentPlayerCharacter();
    // Either a missing player or a missing selector ends in an empty result.
    const Ptr<LockOnTargetingSelector> lockOn = player ? player->GetModule<LockOnTargetingSelector>() : nullptr;
    return lockOn ? lockOn->CurrentLockOnEnemy() : nullptr;
}

void RefreshPlayerBattleMode() {
    const Handle<Character> player = CurrentPlayerCharacter();
    if (const Ptr<BattleModule> battle = player ? player->GetModule<BattleModule>() : nullptr)
        if (battle->IsBattle())
            battle->ForceSetBattleMode();
}

} // namespace Velk
