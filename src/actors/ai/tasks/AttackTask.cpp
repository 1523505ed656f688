/*
 * Drives an attack as a small state machine that DoTask steps each tick: Action waits for
 * permission and sends the request, Run waits for the motion to be over, Follow lingers until a
 * deadline. The single attack and the chain share this base and differ in what they override,
 * chiefly NextAttack. The attacking mark on the AI data is set before the request and cleared when
 * the attack ends or cannot start.
 */
#include "actors/ai/tasks/AttackTask.h"

#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"

namespace Velk::AI {

// CanChancel and the names after it match the strings that the header's ParameterBinding members
// are built with, so a rename has to change both.
VELK_REGISTER(AttackTaskBaseParam) {
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(CanChancel);
    VELK_SLOT(WaitAttack);
    VELK_SLOT(FollowTime);
    VELK_SLOT(ForceAttack);
    VELK_SLOT(TimeValueError);
}

VELK_REGISTER(AttackTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/攻撃", "攻撃スキルを使い、攻撃が終わると成功します"});
    VELK_SLOT(AttackNo);
    VELK_SLOT(SequenceIndex);
}

VELK_REGISTER(SuccessiveAttackTaskParam::AttackInfo) {
    VELK_FIELDS(AttackNo, SequenceIndex);
}

VELK_REGISTER(SuccessiveAttackTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/連続攻撃", "攻撃スキルを順に使います"});
    VELK_SLOT(SuccessiveAttackInfo);
}

// The base.

void AttackTaskBase::CallOnPrepare() {
    ContinuousTaskBase::CallOnPrepare();
    const auto& param = static_cast<const AttackTaskBaseParam&>(GetParameterHolder());
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    AIController* const ctrl = m_AICtrl.Peek(*this);
    // Stays null without a controller or its data; the attack then runs with no group check and no
    // attacking mark.
    m_AiData = ctrl && ctrl->Data() ? Ptr<IAIData>(ctrl->Data()) : nullptr;
}

void AttackTaskBase::InitializeTask() {
    m_State = TaskState::Action;
    m_FollowAt = -1;
    const float followTime = m_FollowTime.Resolve(*this);
    if (followTime > 0) {
        // The deadline counts from the start of the run, not from the end of the attack. With
        // FollowTime 2, TimeValueError 0.5 and a random fraction of 0.4, a run begun at 10 lingers
        // until 12.2; an attack that ends at 13 leaves Follow on its first tick.
        m_FollowAt = followTime + GameTime() + RandomFraction() * m_TimeValueError.Resolve(*this);
    }
}

void AttackTaskBase::DoTask() {
    Character* const owner = m_Owner.Peek(*this);
    if (!owner || IsTerminateAIAttackAction(owner->CurrentSequenceType())) {
        Terminate(State::Failure);
        return;
    }
    switch (m_State) {
    case TaskState::Action:
        Action();
        return;
    case TaskState::Run:
        Run();
        return;
    case TaskState::Follow:
        Follow();
        return;
    // None and SuccessiveAction have no step of their own and end the node as a failure.
    default:
        Terminate(State::Failure);
        return;
    }
}

void AttackTaskBase::Action() {
    Character* const owner = m_Owner.Peek(*this);
    const Ptr<GroupAI> group = m_AiData ? m_AiData->GetGroup() : nullptr;
    // ForceAttack skips the group's permission but not CanAttack. An owner without a group needs
    // no permission.
    if (owner->CanAttack() && (m_ForceAttack.Resolve(*this) || !group || group->IsAttackableMember())) {
        if (m_AiData) {
            m_AiData->SetIsAttacking(true);
        }
        NextAttack();
        return;
    }
    // With WaitAttack set, the state stays Action and the next tick tries again.
    if (!m_WaitAttack.Resolve(*this)) {
        Terminate(State::Failure);
    }
}

void AttackTaskBase::Run() {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    if (!ctrl) {
        Terminate(State::Failure);
        return;
    }
    // While the request is pending the owner may not be in the Attack state yet, and the test
    // below would take that for a finished attack.
    if (ctrl->IsWaitingPlayAction()) {
        return;
    }
    Character* const owner = m_Owner.Peek(*this);
    if ((CanChancel() && owner->CanAttack()) || owner->State() != CharacterState::Attack) {
        NextAction();
    }
}

void AttackTaskBase::Follow() {
    if (GameTime() > m_FollowAt) {
        Terminate(State::Success);
    }
}

void AttackTaskBase::NextAction() {
    if (m_AiData) {
        m_AiData->SetIsAttacking(false);
    }
    // Without a follow time m_FollowAt is still -1, so the node succeeds at once.
    if (m_FollowAt > 0) {
        m_State = TaskState::Follow;
    } else {
        Terminate(State::Success);
    }
}

void AttackTaskBase::TerminateTask(State reason) {
    // An interrupted run would otherwise leave the AI marked as attacking.
    if (m_State == TaskState::Run && m_AiData) {
        m_AiData->SetIsAttacking(false);
    }
    m_State = TaskState::None;
    m_FollowAt = -1;
    if (reason == State::Failure) {
        if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
            ctrl->VelkBT_AttackFailure();
        }
    }
}

bool AttackTaskBase::RequestAttack(int32_t attackNo, int32_t sequenceIndex) {
    // The controller finds the slot that the index names; a companion's plays its main skill whatever the index. A
    // request that it takes but finds no slot for cannot start: the node fails like any attack that cannot, and the
    // AI is not left marked as attacking. One refused while an earlier one is awaited waits as that one does.
    AIController* const ctrl = m_AICtrl.Peek(*this);
    // Read before the new request, which could itself make the controller wait and so hide a
    // refusal.
    const bool waiting = ctrl && ctrl->IsWaitingPlayAction();
    if (ctrl) {
        ctrl->VelkBT_Attack(attackNo, sequenceIndex);
    }
    if (waiting || (ctrl && ctrl->IsNextAttackAction())) {
        return true;
    }
    if (m_AiData) {
        m_AiData->SetIsAttacking(false);
    }
    Terminate(State::Failure);
    return false;
}

// One attack.

void AttackTask::OnPrepare(const AttackTaskParam& /*param*/) {}

void AttackTask::NextAttack() {
    if (RequestAttack(m_AttackNo.Resolve(*this), m_SequenceIndex.Resolve(*this))) {
        AttackTaskBase::NextAttack();
    }
}

// A chain.

void SuccessiveAttackTask::InitializeTask() {
    // An empty list fails here, before NextAttack would index its first entry.
    if (m_SuccessiveAttackInfo.Resolve(*this).empty()) {
        Terminate(State::Failure);
        return;
    }
    AttackTaskBase::InitializeTask();
}

bool SuccessiveAttackTask::CanNextAttack() {
    // The counter is the index of the next attack: with three entries it is 1 after the first
    // request, and the chain is used up at 3.
    return m_SuccessiveAttackCounter < static_cast<int32_t>(m_SuccessiveAttackInfo.Resolve(*this).size());
}

void SuccessiveAttackTask::NextAttack() {
    const SuccessiveAttackTaskParam::AttackInfo& info =
        m_SuccessiveAttackInfo.Resolve(*this).at(m_SuccessiveAttackCounter);
    if (!RequestAttack(info.AttackNo, info.SequenceIndex)) {
        return;
    }
    // Counts only an attack that was accepted, and moves on before Run asks whether another
    // follows.
    ++m_SuccessiveAttackCounter;
    AttackTaskBase::NextAttack();
}

// While attacks remain, the chain may cut the current one whatever the setting says; the last one
// obeys CanChancel.
bool SuccessiveAttackTask::CanChancel() {
    return CanNextAttack() || AttackTaskBase::CanChancel();
}

// Between links the attacking mark stays set; only the end of the chain reaches the base, which
// clears it and starts the follow wait.
void SuccessiveAttackTask::NextAction() {
    if (CanNextAttack()) {
        NextAttack();
    } else {
        AttackTaskBase::NextAction();
    }
}

void SuccessiveAttackTask::TerminateTask(State reason) {
    // The next run starts again from the first entry.
    m_SuccessiveAttackCounter = 0;
    AttackTaskBase::TerminateTask(reason);
}

} // namespace Velk::AI
