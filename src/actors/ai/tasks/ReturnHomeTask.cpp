/*
 * Sends a character back to its initial way point through a state machine: turn if home lies
 * behind, run while outside the search range, walk inside it, then wait at home until HP is full.
 * OnPrepare binds the slots and looks up the modules, InitializeTask fixes home, the squared
 * ranges and the HP goal, and DoTask runs one state per call. The moving and waiting states share
 * two side checks: CheckCancelTask, which ends the task on a hit or a near opponent, and
 * UpdateByDistancePlayer, which switches invincibility. TerminateTask takes back the flags, the
 * heal and the invincibility.
 */
#include "actors/ai/tasks/ReturnHomeTask.h"

#include "actors/ai/AIController.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/InvincibleModule.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/hate/HateModule.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk::AI {

VELK_REGISTER(ReturnHomeTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/帰還", "初期位置に戻って回復します"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(SearchRange);
    VELK_SLOT(BattleRange);
    VELK_SLOT(IsDiscovered);
    VELK_SLOT(IsWaitDiscovered);
    VELK_SLOT(RecoveryRate);
    VELK_SLOT(InitialPosRecoveryRate);
}

void ReturnHomeTask::OnPrepare(const ReturnHomeTaskParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    m_SearchRange.Attach(param.SearchRange);
    m_BattleRange.Attach(param.BattleRange);
    m_IsDiscovered.Attach(param.IsDiscovered);
    m_IsWaitDiscovered.Attach(param.IsWaitDiscovered);
    m_State = TaskState::None;
    Character* const owner = m_Owner.Peek(*this);
    // May be null: the users of the module check for it, and the return then goes on without
    // healing.
    m_RegeneHealModule = owner ? owner->GetModule<RegeneHealModule>() : nullptr;
    AIController* const ctrl = m_AICtrl.Peek(*this);
    m_EnemyCtrl = ctrl ? ctrl->GetSceneObject()->GetComponent<EnemyController>() : nullptr;
    // Keeps the enemy controller only when it is the very controller this task is attached to.
    if (m_EnemyCtrl && m_EnemyCtrl.Get() != ctrl) {
        m_EnemyCtrl = nullptr;
    }
}

void ReturnHomeTask::InitializeTask() {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    Character* const owner = m_Owner.Peek(*this);
    // Without a home there is nowhere to return to.
    if (!ctrl || !ctrl->InitialWayPoint || !owner || !owner->CanMove()) {
        Terminate(State::Failure);
        return;
    }
    m_InitialPosition = ctrl->InitialWayPoint->GetPosition();
    const float search = m_SearchRange.Get(*this);
    const float battle = m_BattleRange.Get(*this);
    // Kept squared to match the squared distances: a range of 10 becomes 100, so an owner 12 away
    // (144) runs and one 10 away (100) walks.
    m_SqrSearchRange = search * search;
    m_SqrBattleRange = battle * battle;
    m_State = TaskState::Start;
    // The HP goal for the wait at home, read once; a maximum that changes during the return is not
    // picked up.
    m_CurrentMaxHP = owner->GetCurrentMaxHp();
}

void ReturnHomeTask::DoTask() {
    switch (m_State) {
    case TaskState::Start:
        StartStep();
        return;
    case TaskState::TurnToInitialPos:
        TurnToInitialPosition();
        return;
    case TaskState::Run:
        Run();
        return;
    case TaskState::Walk:
        Walk();
        return;
    case TaskState::InitialPos:
        OnInitialPos();
        return;
    default:
        Terminate(State::Failure);
        return;
    }
}

// A missing owner gives 0, which the callers read as having arrived.
float ReturnHomeTask::SqrInitialPostionDistance() {
    Character* const owner = m_Owner.Peek(*this);
    return owner ? (owner->GetPosition() - m_InitialPosition).SqrMagnitude() : 0;
}

void ReturnHomeTask::PlaySequence(MotionKey key) {
    Character* const owner = m_Owner.Peek(*this);
    // A motion already playing is left to go on, so callers may ask for it repeatedly.
    if (owner && !owner->IsPlayingSequence(key)) {
        m_ActionCommand.Enqueue(*owner, key);
    }
}

void ReturnHomeTask::StartReturnWalking() {
    PlaySequence(MotionKey::WalkForward);
    m_State = TaskState::Walk;
    SetActiveRegeneHeal(true);
}

void ReturnHomeTask::StartReturnRunning() {
    Character* const owner = m_Owner.Peek(*this);
    // A character without a run motion walks all the way, in the Walk state, so that Run doesn't
    // keep looking for a motion that can't play.
    SequencePlayer* const sequences = owner ? owner->GetSequencePlayer().Get() : nullptr;
    if (sequences && sequences->HasMotionKey(MotionKey::Run, 0)) {
        PlaySequence(MotionKey::Run);
        m_State = TaskState::Run;
    } else {
        PlaySequence(MotionKey::WalkForward);
        m_State = TaskState::Walk;
    }
    SetActiveRegeneHeal(true);
}

void ReturnHomeTask::StartStep() {
    Character* const owner = m_Owner.Peek(*this);
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    // A living player is required at the start only; later steps accept a missing one.
    if (!owner || !owner->CanMove() || !player || player->IsDead()) {
        Terminate(State::Failure);
        return;
    }
    if (m_EnemyCtrl) {
        // Stays on for the whole return and is switched off in TerminateTask.
        m_EnemyCtrl->SetIgnoreHitDamageByOpmon(true);
    }
    if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
        targeting->SetTarget(m_InitialPosition);
    }
    const float d = SqrInitialPostionDistance();
    // Tested before the facing, since an owner already at home has no need to turn.
    if (d <= REACH_DEST_SQR_MAG) {
        OnReachDestination();
        return;
    }
    bool isLeft = false;
    if (IsNotFaceToInitialPosition(isLeft)) {
        PlaySequence(isLeft ? MotionKey::TurnLeft : MotionKey::TurnRight);
        m_State = TaskState::TurnToInitialPos;
    } else if (d > m_SqrSearchRange) {
        StartReturnRunning();
    } else {
        StartReturnWalking();
    }
}

// True when home is at a right angle to the owner's forward or behind it. The side is meaningful
// only then; in the other cases it is false.
bool ReturnHomeTask::IsNotFaceToInitialPosition(bool& isInitialPosLeftSide) {
    isInitialPosLeftSide = false;
    Character* const owner = m_Owner.Peek(*this);
    if (!owner) {
        return false;
    }
    const Vector3 f = owner->RootTransform()->Forward();
    const Vector3 v = (m_InitialPosition - owner->RootTransform()->Position()).Normalized();
    if (Vector3::Dot(f, v) > 0) {
        return false;
    }
    // The sign of the cross product on the ground plane gives the side. Facing (0, 0, 1) with home
    // along (-0.6, 0, -0.8), the dot is -0.8 and this is 1 * -0.6 - 0 = -0.6, so left. Exactly
    // behind gives 0, so right.
    isInitialPosLeftSide = f.z * v.x - f.x * v.z < 0;
    return true;
}

void ReturnHomeTask::TurnToInitialPosition() {
    UpdateByDistancePlayer();
    bool isLeft = false;
    // Keeps waiting while the turn motion brings home into the front half; the motion is not
    // requested again here.
    if (CheckCancelTask() || IsNotFaceToInitialPosition(isLeft)) {
        return;
    }
    if (SqrInitialPostionDistance() > m_SqrSearchRange) {
        StartReturnRunning();
    } else {
        StartReturnWalking();
    }
}

void ReturnHomeTask::Run() {
    // Checked first, so that a task that has just been ended doesn't go on to change invincibility
    // or start a motion.
    if (CheckCancelTask()) {
        return;
    }
    UpdateByDistancePlayer();
    Character* const owner = m_Owner.Peek(*this);
    // Another motion may have replaced the run, so it is asked for again.
    if (owner && owner->CurrentSequenceType() != MotionKey::Run) {
        StartReturnRunning();
    }
    // Comes after the restart above, so within the search range walking has the last word. Walk
    // never goes back to running.
    if (SqrInitialPostionDistance() <= m_SqrSearchRange) {
        StartReturnWalking();
    }
}

void ReturnHomeTask::Walk() {
    if (CheckCancelTask()) {
        return;
    }
    UpdateByDistancePlayer();
    Character* const owner = m_Owner.Peek(*this);
    if (owner && owner->CurrentSequenceType() != MotionKey::WalkForward) {
        StartReturnWalking();
    }
    if (SqrInitialPostionDistance() <= REACH_DEST_SQR_MAG) {
        OnReachDestination();
    }
}

void ReturnHomeTask::OnReachDestination() {
    if (m_RegeneHealModule) {
        // Replaces the rate used on the way with the one for home.
        m_RegeneHealModule->SetRecoveryRate(m_InitialPosRecoveryRate.Resolve(*this));
    }
    if (const Handle<Character> owner = m_Owner.Get(*this)) {
        owner->MoveEnd();
    }
    if (m_EnemyCtrl) {
        m_EnemyCtrl->SetInReturnedHome(true);
    }
    m_State = TaskState::InitialPos;
}

void ReturnHomeTask::OnInitialPos() {
    if (CheckCancelTask()) {
        return;
    }
    Character* const owner = m_Owner.Peek(*this);
    CharacterStatus* const status = owner ? owner->Status().Get() : nullptr;
    // Stays in this state, still open to cancelling, until HP reaches the goal taken at the start.
    if (status && status->Hp() < m_CurrentMaxHP) {
        UpdateByDistancePlayer();
        return;
    }
    SetActiveRegeneHeal(false);
    m_IsWaitDiscovered.Set(*this, true);
    Terminate(State::Success);
}

// Turns invincibility on when the player is beyond the battle range and off when back within it.
// Without a player or enemy parameters the present setting is kept.
void ReturnHomeTask::UpdateByDistancePlayer() {
    Character* const owner = m_Owner.Peek(*this);
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (!owner || !player || !EnemyParameter::Of(*owner)) {
        return;
    }
    const bool far = (player->GetPosition() - owner->GetPosition()).SqrMagnitude() > m_SqrBattleRange;
    // Acts on a change only. The module counts its requests, so adding on each call would leave a
    // count that a single subtraction could not clear.
    if (far != m_IsInvincible) {
        SetActiveInvincible(far);
    }
}

void ReturnHomeTask::SetActiveInvincible(bool active) {
    Character* const owner = m_Owner.Peek(*this);
    if (const Ptr<InvincibleModule> invincible = owner ? owner->GetModule<InvincibleModule>() : nullptr) {
        if (active) {
            invincible->AddInvincibleCount(InvincibleType::Other);
        } else {
            invincible->SubInvincibleCount(InvincibleType::Other);
        }
    }
    // Recorded even without a module, so the same change is not tried again on the next call.
    m_IsInvincible = active;
}

void ReturnHomeTask::SetActiveRegeneHeal(bool active) {
    if (!m_RegeneHealModule) {
        return;
    }
    if (active) {
        // The rate is set before the heal is switched on, so it doesn't start with an older one.
        m_RegeneHealModule->SetRecoveryRate(m_RecoveryRate.Resolve(*this));
    }
    m_RegeneHealModule->SetActive(active);
}

// More than a test: on a hit or a found opponent it also sets the discovered flag and terminates
// the task with failure. A caller that gets true must return at once.
bool ReturnHomeTask::CheckCancelTask() {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    if ((ctrl && ctrl->IsHitDamage) || IsFoundOpponent()) {
        m_IsDiscovered.Set(*this, true);
        Terminate(State::Failure);
        return true;
    }
    return false;
}

bool ReturnHomeTask::IsFoundOpponent() {
    Character* const owner = m_Owner.Peek(*this);
    HateModule* const hate = owner ? owner->Hate().Get() : nullptr;
    AIController* const ctrl = m_AICtrl.Peek(*this);
    if (!hate) {
        return false;
    }
    for (const std::unique_ptr<HateModule::Param>& row : hate->TargetableCharacters()) {
        const Handle<Character>& other = row->Chara;
        // The null test has to stay first, as the later ones read through the handle. The owner
        // needs no test of its own: a hate module was found through it.
        if (!other || !other->IsActiveAndEnabled() || !other->Hate() || !other->Hate()->IsActive() ||
            !CharacterOpponentUtility::IsOpponent(owner->GroupType(), other->GroupType()) ||
            other->CharacterType() == CharacterParameter::CharacterType::OptionMonster) {
            continue;
        }
        // Without a controller or its view info the wall test is skipped and nearness alone
        // decides.
        const bool seen = !ctrl || !ctrl->ViewInfo || !ctrl->ViewInfo->IsTargetWall(m_IgnoreLayerMaskWall);
        // The limit is a squared distance, so an opponent is noticed at less than 10 units; at
        // exactly 10 it is not.
        if ((other->GetPosition() - owner->GetPosition()).SqrMagnitude() < WALK_NOTICE_RANGE_SQR_MAG && seen) {
            return true;
        }
    }
    return false;
}

// Undoes what the return switched on, whatever the reason for ending.
void ReturnHomeTask::TerminateTask(State /*reason*/) {
    if (m_RegeneHealModule) {
        m_RegeneHealModule->SetActive(false);
    }
    if (m_EnemyCtrl) {
        m_EnemyCtrl->SetIgnoreHitDamageByOpmon(false);
        m_EnemyCtrl->SetInReturnedHome(false);
    }
    // The flag guards the subtraction, so the count is lowered only if this task had raised it.
    if (m_IsInvincible) {
        SetActiveInvincible(false);
    }
    m_State = TaskState::None;
}

} // namespace Velk::AI
