/*
 * Moves a companion or follower in relation to the player or its target. The run to the player
 * spans many ticks: its start sets the look limit, the target position and the motion, its ticks
 * refresh the position and test for arrival, and its end puts the look limit back. The warp and
 * the turn each do their work in a single tick and then end.
 */
#include "actors/ai/tasks/CompanionTasks.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/movement/LookDirection.h"
#include "actors/targeting/Targeting.h"
#include "framework/visualscripting/Slots.h"

namespace Velk::AI {

VELK_REGISTER(MoveToPlayerNodeParam) {
    RegisterBehaviour(type, {"AI/タスク/プレイヤーへ移動", "プレイヤーのそばの位置まで走ります"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(OwnerPlayer);
    VELK_SLOT(StopLength);
    VELK_SLOT(RunTime);
}

VELK_REGISTER(MoveToTargetOpmonNodeParam) {
    RegisterBehaviour(type, {"AI/タスク/オプモン/ターゲットへワープ", "ターゲットのそばへワープします"});
    VELK_SLOT(Owner);
}

VELK_REGISTER(LookToTargetNodeParam) {
    RegisterBehaviour(type, {"AI/タスク/オプモン/ターゲットを向く", "ターゲットの方を向きます"});
    VELK_SLOT(Owner);
}

// Running to the player.

void MoveToPlayerNode::OnPrepare(const MoveToPlayerNodeParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    m_OwnerPlayer.Attach(param.OwnerPlayer);
}

// Compares squared lengths, so InitializeTask must have set m_Lenght first. A StopLength of 3 is
// kept as 9: at distance 2.5 the square is 6.25, which is within. The test is strict, so with a
// StopLength of 0 only the run time ends the run.
bool MoveToPlayerNode::IsWithinStop(const Character& owner, const AIController& ctrl) const {
    return (owner.RootTransform()->Position() - ctrl.GetPlayerRelativePosition()).SqrMagnitude() < m_Lenght;
}

void MoveToPlayerNode::EndRun(Character& owner) {
    owner.EnqueueCommand(LoopEndCommand::Instance());
    Terminate(State::Success);
}

void MoveToPlayerNode::InitializeTask() {
    const float stop = m_StopLength.Resolve(*this);
    m_Lenght = stop * stop;
    Character* const owner = m_Owner.Peek(*this);
    AIController* const ctrl = m_AICtrl.Peek(*this);
    if (!owner || !ctrl || !owner->CanMove()) {
        Terminate(State::Failure);
        return;
    }
    const Handle<Character> player = m_OwnerPlayer.Get(*this);
    // Fails only when the player stands idle and the owner is already close. If the player is
    // moving or missing, the run starts even from within the stop length.
    if (player && player->State() == CharacterState::Idle && IsWithinStop(*owner, *ctrl)) {
        Terminate(State::Failure);
        return;
    }
    // Lifted for the run only; TerminateTask turns the limit on again.
    if (const Ptr<LookDirection>& look = owner->Look()) {
        look->EnableLimit = false;
    }
    if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
        targeting->SetTarget(ctrl->GetPlayerRelativePosition());
    }
    m_ActionCommand.Enqueue(*owner, MotionKey::Run);
    // A RunTime of 4 begun at 20 ends the run on the first tick later than 24.
    m_Timer = GameTime() + m_RunTime.Resolve(*this);
}

void MoveToPlayerNode::DoTask() {
    Character* const owner = m_Owner.Peek(*this);
    AIController* const ctrl = m_AICtrl.Peek(*this);
    if (!owner || !ctrl || !owner->CanMove()) {
        Terminate(State::Failure);
        return;
    }
    if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
        // The place can move with the player, so the target is set again before the distance is
        // tested.
        targeting->SetTarget(ctrl->GetPlayerRelativePosition());
    }
    // Running out of time counts as success, just like arriving.
    if (IsWithinStop(*owner, *ctrl) || GameTime() > m_Timer) {
        EndRun(*owner);
    }
}

void MoveToPlayerNode::TerminateTask(State /*reason*/) {
    if (const Handle<Character> owner = m_Owner.Get(*this)) {
        if (const Ptr<LookDirection>& look = owner->Look()) {
            look->EnableLimit = true;
        }
    }
}

// A companion's warp and turn.

void MoveToTargetOpmonNode::OnPrepare(const MoveToTargetOpmonNodeParam& param) {
    m_Owner.Attach(param.Owner);
}

void MoveToTargetOpmonNode::DoTask() {
    const Handle<OptionMonsterController> companion = m_Owner.Get(*this);
    const Handle<Character> character = companion ? companion->Owner() : Handle<Character>();
    Targeting* const targeting = character ? character->GetTargeting().Get() : nullptr;
    // A non-null targeting implies a companion, so the last call needs no check of its own. The
    // warp is tried only with a target character.
    const bool warped = targeting && targeting->TargetCharacter() && companion->TryWarpToPointAroundTarget();
    Terminate(warped ? State::Success : State::Failure);
}

void LookToTargetNode::InitializeTask() {
    // Attached at the start of each run, before DoTask reads it.
    m_Owner.Attach(GetParam()->Owner);
}

void LookToTargetNode::DoTask() {
    if (const Handle<OptionMonsterController> companion = m_Owner.Get(*this)) {
        companion->LookToTarget();
    }
    // Succeeds even without a companion; this node does not report failure itself.
    Terminate(State::Success);
}

} // namespace Velk::AI
