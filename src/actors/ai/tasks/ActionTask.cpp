/*
 * Plays one motion on an AI character and keeps the node running until the motion, a time limit, a
 * contact or the distance to the target ends it. OnPrepare binds the settings, InitializeTask
 * takes the owner, controller and target for one run, and DoTask then moves m_State forward a step
 * per call. While the owner walks or runs, Run also steers it, straight at the target or along a
 * route when a wall is in the way. The contact callback changes the same m_State between calls.
 * TerminateTask undoes what a run set up, so whatever InitializeTask acquires needs its release
 * there.
 */
#include "actors/ai/tasks/ActionTask.h"

#include "actors/ai/AIController.h"
#include "actors/ai/director/AIDirector.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/targeting/Targeting.h"
#include "engine/physics/Collider.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/map/MapManager.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk::AI {

VELK_REGISTER(ActionTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/アクション", "モーションを再生し、終了条件を満たすと成功します"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(SequenceType);
    VELK_SLOT(SequenceParameter);
    VELK_SLOT(WaitMotion);
    VELK_SLOT(WaitHitTarget);
    VELK_SLOT(WaitTargetRange);
    VELK_SLOT(WaitTime);
    VELK_SLOT(FollowTime);
    VELK_SLOT(TimeValueError);
    VELK_SLOT(LostTargetFailure);
    VELK_SLOT(ThroughWaitTimeInOrbit);
}

namespace {

// A squared distance, handed to NextPoint with the owner's position: 36 stands for 6 units.
constexpr float ROUTE_REACH_SQR = 36;
// Counted only during updates that find a wall in front, so it measures time spent against walls,
// not time since the last restart.
constexpr float FRONT_WALL_RESTART_SECONDS = 3;

} // namespace

// The accessors are attached first because the ray registration at the end already reads the owner
// and controller through them. The ray gets the range as resolved here, while Run resolves the
// range again on each call.
void ActionTask::OnPrepare(const ActionTaskParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    m_HeldSequenceType.Prepare(m_SequenceType, *this, param.SequenceType);
    m_HeldSequenceParameter.Prepare(m_SequenceParameter, *this, param.SequenceParameter);
    m_HeldWaitMotion.Prepare(m_WaitMotion, *this, param.WaitMotion);
    m_HeldWaitHitTarget.Prepare(m_WaitHitTarget, *this, param.WaitHitTarget);
    m_HeldWaitTargetRange.Prepare(m_WaitTargetRange, *this, param.WaitTargetRange);
    m_HeldWaitTime.Prepare(m_WaitTime, *this, param.WaitTime);
    m_HeldFollowTime.Prepare(m_FollowTime, *this, param.FollowTime);
    m_HeldTimeValueError.Prepare(m_TimeValueError, *this, param.TimeValueError);
    m_HeldLostTargetFailure.Prepare(m_LostTargetFailure, *this, param.LostTargetFailure);
    m_HeldThroughWaitTimeInOrbit.Prepare(m_ThroughWaitTimeInOrbit, *this, param.ThroughWaitTimeInOrbit);
    AIController* const ctrl = m_AICtrl.Peek(*this);
    Character* const owner = m_Owner.Peek(*this);
    if (ctrl && ctrl->ViewInfo && owner) {
        m_RayInfo = ctrl->ViewInfo->RegisterRayCheck(m_HeldWaitTargetRange.Resolve(m_WaitTargetRange, *this), {},
                                                     CharacterOpponentUtility::ToOpponentLayerMask(owner->GroupType()),
                                                     DirectionType::Target);
    }
}

// A failure here comes before m_RunOwner, the contact callback and the deadlines are set, so
// TerminateTask has little to undo.
void ActionTask::InitializeTask() {
    Character* const owner = m_Owner.Peek(*this);
    if (!owner || !owner->CanMove()) {
        Terminate(State::Failure);
        return;
    }
    // DoTask works from these handles, not from the blackboard, so the run stays with the owner
    // and controller it began with. Being handles, they are tested again on every call.
    m_RunOwner = Handle<Character>(owner);
    m_RunCtrl = Handle<AIController>(m_AICtrl.Peek(*this));
    // The target is fixed for the run: a different one written to the blackboard later is not
    // picked up until the next run.
    m_NowActionTarget = m_Target.Get(*this);
    // With this setting a target already lost ends the action as a success before any motion is
    // ordered.
    if (m_HeldLostTargetFailure.Resolve(m_LostTargetFailure, *this) && IsLostTarget()) {
        Terminate(State::Success);
        return;
    }
    const MotionKey sequence = m_HeldSequenceType.Resolve(m_SequenceType, *this);
    // Remembers that the motion loops and so needs a LoopEndCommand to finish. Idle is left out
    // and is never sent one.
    IsStopLoop = false;
    if (const Ptr<SequencePlayer>& sequences = owner->GetSequencePlayer()) {
        IsStopLoop =
            sequence != MotionKey::Idle &&
            sequences->IsMotionKeyLooping(sequence, m_HeldSequenceParameter.Resolve(m_SequenceParameter, *this));
    }
    // The owner subscribed to is kept in m_ContactOwner, so that TerminateTask removes the
    // callback from that same character.
    if (m_HeldWaitHitTarget.Resolve(m_WaitHitTarget, *this)) {
        m_ContactOwner = owner;
        owner->onContactCharacter.Add(this, &ActionTask::CheckHitTarget);
    }
    // -1 means no deadline; the later tests ask for a value above 0 before comparing with the
    // clock.
    m_FinishAt = m_FollowAt = -1;
    const float waitTime = m_HeldWaitTime.Resolve(m_WaitTime, *this);
    const float followTime = m_HeldFollowTime.Resolve(m_FollowTime, *this);
    if (waitTime > 0 || followTime > 0) {
        // One random error serves both deadlines, which keeps their distance. With a wait of 2, a
        // follow of 3 and an error of 0.5, the run finishes after 2.5 seconds and following lasts
        // until 3.5, both counted from this moment.
        const float error = RandomFraction() * m_HeldTimeValueError.Resolve(m_TimeValueError, *this);
        if (waitTime > 0) {
            m_FinishAt = GameTime() + waitTime + error;
        }
        if (followTime > 0) {
            m_FollowAt = GameTime() + followTime + error;
        }
    }
    m_State = TaskState::Wait;
}

// Ending takes several calls. After Run sets RunSuccessEnd, the next call ends the loop and enters
// Follow, a later one finds the follow time over and sets SuccessFinish, and the one after that
// terminates. FailureEnd has no case of its own and fails through the default.
void ActionTask::DoTask() {
    Character* const owner = m_RunOwner.Get();
    AIController* const ctrl = m_RunCtrl.Get();
    if (!owner || !ctrl || IsTerminateAIAttackAction(owner->CurrentSequenceType())) {
        Terminate(State::Failure);
        return;
    }
    switch (m_State) {
    case TaskState::Wait: {
        // An action still pending in the controller is let through first; ordering waits for a
        // later call.
        if (ctrl->IsWaitingPlayAction()) {
            return;
        }
        const MotionKey sequence = m_HeldSequenceType.Resolve(m_SequenceType, *this);
        if (!owner->IsPlayingSequence(sequence)) {
            ctrl->VelkBT_Action(sequence, m_HeldSequenceParameter.Resolve(m_SequenceParameter, *this));
        }
        // FollowTime does not count as an end condition: with nothing else set, the action
        // succeeds right after ordering its motion and never reaches Follow.
        const bool hasEnd = m_HeldWaitTime.Resolve(m_WaitTime, *this) > 0 ||
                            m_HeldWaitMotion.Resolve(m_WaitMotion, *this) ||
                            m_HeldWaitHitTarget.Resolve(m_WaitHitTarget, *this) ||
                            m_HeldWaitTargetRange.Resolve(m_WaitTargetRange, *this) > 0;
        if (hasEnd) {
            m_State = TaskState::Run;
        } else {
            Terminate(State::Success);
        }
        return;
    }
    case TaskState::Run:
        // Until the controller has started the ordered action, the motion is not playing yet, and
        // Run would take that for a motion that has finished or been interrupted.
        if (!ctrl->IsWaitingPlayAction()) {
            Run(*owner, *ctrl);
        }
        return;
    case TaskState::RunSuccessEnd:
    case TaskState::RunFailureEnd:
        EndLoop(*owner);
        m_State = m_State == TaskState::RunSuccessEnd ? TaskState::Follow : TaskState::FailureEnd;
        return;
    case TaskState::Follow:
        // The follow deadline runs from the start of the action, so a motion that ends late may
        // leave no time to follow.
        if (!(m_FollowAt > 0 && GameTime() <= m_FollowAt)) {
            m_State = TaskState::SuccessFinish;
        }
        return;
    case TaskState::SuccessFinish:
        Terminate(State::Success);
        return;
    default:
        Terminate(State::Failure);
        return;
    }
}

void ActionTask::Run(Character& owner, const AIController& ctrl) {
    // Goes straight to SuccessFinish, past the loop end and the follow time; TerminateTask ends a
    // loop that is still playing.
    if (m_HeldLostTargetFailure.Resolve(m_LostTargetFailure, *this) && IsLostTarget()) {
        m_State = TaskState::SuccessFinish;
        return;
    }
    bool beInOrbit = false;
    ITargetable* target = AsTargetable(m_NowActionTarget);
    const MotionKey current = owner.CurrentSequenceType();
    if (target && (current == MotionKey::WalkForward || current == MotionKey::Run)) {
        UpdateTarget(owner, ctrl, beInOrbit);
        // Read again because UpdateTarget may have called LostTarget, which clears it. With a
        // range set, the null target then ends this call in RunFailureEnd.
        target = AsTargetable(m_NowActionTarget);
    }
    const MotionKey sequence = m_HeldSequenceType.Resolve(m_SequenceType, *this);
    bool done = m_HeldWaitMotion.Resolve(m_WaitMotion, *this) && !owner.IsPlayingSequence(sequence);
    // While the owner steers along a route, ThroughWaitTimeInOrbit suspends the time limit. The
    // deadline itself does not move, so an overdue one applies on the first call off the route.
    if (!done) {
        done = m_FinishAt > 0 &&
               !(m_HeldThroughWaitTimeInOrbit.Resolve(m_ThroughWaitTimeInOrbit, *this) && beInOrbit) &&
               GameTime() > m_FinishAt;
    }
    if (done) {
        m_State = TaskState::RunSuccessEnd;
        return;
    }
    const float range = m_HeldWaitTargetRange.Resolve(m_WaitTargetRange, *this);
    if (range > 0) {
        if (!target) {
            m_State = TaskState::RunFailureEnd;
            return;
        }
        // Compared as squares: a range of 5 is reached below 25.
        if ((owner.RootTransform()->Position() - target->GetPosition()).SqrMagnitude() < range * range) {
            m_State = TaskState::RunSuccessEnd;
            return;
        }
        const Handle<Character> targetCharacter = target->GetCharacter();
        std::span<const Engine::RaycastHit> hits;
        // A ray hit can satisfy the range while the root positions are still too far apart. It
        // must be half a unit inside the range: with a range of 5, a hit at 4.5 counts and one at
        // 4.6 does not.
        if (targetCharacter && m_RayInfo && m_RayInfo->TryGetRayHit(hits)) {
            const Handle<Transform> targetTransform = target->GetTransform();
            for (const Engine::RaycastHit& hit : hits) {
                const Handle<Transform> hitTransform = hit.collider ? hit.collider->GetTransform() : nullptr;
                if (!hitTransform || hitTransform != targetTransform || hit.distance > range - 0.5f) {
                    continue;
                }
                // Climbs from the hit transform to the character's root, so a collider on a child
                // of the character counts as the character.
                for (Handle<Transform> up = hitTransform; up; up = up->Parent()) {
                    if (up == targetCharacter->RootTransform()) {
                        m_State = TaskState::RunSuccessEnd;
                        return;
                    }
                }
            }
        }
    }
    // Reached only when no end condition held in this call. Since WaitMotion would have made a
    // stopped motion a success above, stopping here means the motion was cut short.
    if (!owner.IsPlayingSequence(sequence)) {
        m_State = TaskState::RunFailureEnd;
    }
}

// A null target is always passed on, so clearing does not depend on the comparison with the
// current one.
void ActionTask::SetOwnerTarget(const Character& owner, ITargetable* target) {
    Targeting* const targeting = owner.GetTargeting().Get();
    // A run sets the same target on nearly every tick, which the targeting keeps as it is: the handle for it is made
    // only for another.
    if (targeting && (!target || targeting->TargetObject() != target)) {
        targeting->SetTarget(ToTargetHandle(target));
    }
}

// Aims the owner at the target when no wall matters, otherwise at the next point of a route.
// beInOrbit becomes true only while a route point is being followed. A started route survives a
// spell of clear view and is resumed at the next wall.
void ActionTask::UpdateTarget(Character& owner, const AIController& ctrl, bool& beInOrbit) {
    beInOrbit = false;
    ITargetable* target = AsTargetable(m_NowActionTarget);
    // The controller holds its view for the length of the run: it is read in place, without taking a share of it.
    const ViewInfo* const view = ctrl.ViewInfo.Get();
    if (!view || (!view->IsTargetWallByView(0) && !view->IsThroughWall())) {
        SetOwnerTarget(owner, target);
        return;
    }
    const Vector3 position = owner.RootTransform()->Position();
    // m_MainNavGraph points at one of the two graphs the task holds. The dungeon's way points are
    // tried first, and the linked route only if they give no start and the target is the current
    // player character.
    if (!m_MainNavGraph || !m_MainNavGraph->IsStarted()) {
        m_MainNavGraph = nullptr;
        if (MapManager::IsValid() && MapManager::I()->IsInDungeon()) {
            if (const Ptr<StaticRouteInfo> route = GetWayPointNavInfo()) {
                m_WayNavGraph->Initialize(route, target);
                if (m_WayNavGraph->Start(position)) {
                    m_MainNavGraph = m_WayNavGraph.Get();
                }
            }
        }
        if (!m_MainNavGraph && IsUseMoveToPlayerNav()) {
            if (const Ptr<LinkedRouteInfo> route = GetPlayerNavInfo(owner)) {
                m_LinkedNavGraph->Initialize(route);
                if (m_LinkedNavGraph->Start(position)) {
                    m_MainNavGraph = m_LinkedNavGraph.Get();
                }
            }
        }
    }
    // Without LostTargetFailure the owner's targeting stays as it was last set.
    if (!m_MainNavGraph) {
        if (m_HeldLostTargetFailure.Resolve(m_LostTargetFailure, *this)) {
            LostTarget();
        }
        return;
    }
    if (view->IsFrontWall(0)) {
        // The timer starts at 0, so the first wall restarts the route at once; further restarts
        // need 3 more seconds of facing a wall.
        m_FrontWallTimer -= FrameTime();
        if (m_FrontWallTimer < 0) {
            m_MainNavGraph->Start(position);
            m_FrontWallTimer = FRONT_WALL_RESTART_SECONDS;
        }
    }
    Vector3 point;
    switch (m_MainNavGraph->NextPoint(ROUTE_REACH_SQR, position, point)) {
    case NextPointResult::Continue:
        // Only the owner's targeting moves to the route point. m_NowActionTarget remains the real
        // target, against which Run measures the range.
        if (const Ptr<Targeting>& targeting = owner.GetTargeting()) {
            targeting->SetTarget(point);
        }
        beInOrbit = true;
        return;
    case NextPointResult::Goal:
        SetOwnerTarget(owner, target);
        return;
    case NextPointResult::Failure:
        if (m_HeldLostTargetFailure.Resolve(m_LostTargetFailure, *this)) {
            LostTarget();
        } else {
            SetOwnerTarget(owner, target);
        }
        return;
    }
}

// A target that is no character is judged by the discovery flag and CanTarget alone.
bool ActionTask::IsLostTarget() {
    if (!m_IsDiscovered.Get(*this)) {
        return true;
    }
    const ITargetable* target = AsTargetable(m_NowActionTarget);
    if (!target || !target->CanTarget()) {
        return true;
    }
    const Handle<Character> character = target->GetCharacter();
    return character && (character->IsDead() || !character->IsActiveAndEnabled());
}

// The flag is written to the blackboard and so outlasts the run; IsLostTarget reports true from
// then on until something sets it again.
void ActionTask::LostTarget() {
    m_NowActionTarget = nullptr;
    m_IsDiscovered.Set(*this, false);
}

// Contacts before the motion is ordered, or after an end is chosen, are ignored. Only the state
// changes here; the next DoTask ends the loop.
void ActionTask::CheckHitTarget(const Handle<Character>& touched) {
    const ITargetable* target = AsTargetable(m_NowActionTarget);
    if (m_State == TaskState::Run && target && touched && touched->GetTransform() == target->GetTransform()) {
        m_State = TaskState::RunSuccessEnd;
    }
}

bool ActionTask::IsUseMoveToPlayerNav() const {
    const ITargetable* target = AsTargetable(m_NowActionTarget);
    return target && CharacterManager::IsValid() && target->GetCharacter() &&
           target->GetCharacter() == CharacterManager::I()->CurrentPlayerCharacter();
}

// Without a director this also aims the owner directly at the target before returning null, so the
// caller that finds no route still leaves it facing something current.
Ptr<LinkedRouteInfo> ActionTask::GetPlayerNavInfo(const Character& owner) {
    const Ptr<AIDirector> director = EnemyManager::IsValid() ? EnemyManager::I()->GetAIDirector() : nullptr;
    if (!director) {
        SetOwnerTarget(owner, AsTargetable(m_NowActionTarget));
        return nullptr;
    }
    const Ptr<LinkedRouteInfo> route = director->RouteInfo();
    return route && route->IsValid() ? route : nullptr;
}

Ptr<StaticRouteInfo> ActionTask::GetWayPointNavInfo() const {
    const Handle<DungeonController> dungeon = MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
    const Ptr<StaticRouteInfo> route = dungeon ? dungeon->CurrentAreaNavInfo() : nullptr;
    return route && route->IsValid() ? route : nullptr;
}

void ActionTask::Reset() {
    ContinuousTask<ActionTaskParam>::Reset();
    m_FrontWallTimer = 0;
    m_RunOwner = nullptr;
    m_RunCtrl = nullptr;
}

// Clearing the flag limits a run to one LoopEndCommand, even though both DoTask and TerminateTask
// call this.
void ActionTask::EndLoop(Character& owner) {
    if (IsStopLoop) {
        owner.EnqueueCommand(LoopEndCommand::Instance());
        IsStopLoop = false;
    }
}

void ActionTask::TerminateTask(State reason) {
    // However the action ends, a loop that plays or is about to is ended: a run left looping would carry the owner on
    // whatever the tree does next, as a lost target or an abort leaves it.
    if (Character* const owner = m_RunOwner.Get(); owner && IsStopLoop) {
        const MotionKey sequence = m_HeldSequenceType.Resolve(m_SequenceType, *this);
        const AIController* const ctrl = m_RunCtrl.Get();
        // If the owner has already moved on to another motion, no command is queued, since it
        // could end a loop this run did not start.
        if (owner->IsPlayingSequence(sequence) || (ctrl && ctrl->WaitingPlayMotionKey() == sequence)) {
            EndLoop(*owner);
        }
    }
    if (m_HeldWaitHitTarget.Resolve(m_WaitHitTarget, *this)) {
        // Null when the run ended before subscribing.
        if (m_ContactOwner) {
            m_ContactOwner->onContactCharacter.Remove(this, &ActionTask::CheckHitTarget);
        }
        m_ContactOwner = nullptr;
        m_NowActionTarget = nullptr;
    }
    m_FinishAt = m_FollowAt = -1;
    IsStopLoop = false;
    m_State = TaskState::None;
    m_LinkedNavGraph->Reset();
    m_WayNavGraph->Reset();
    m_MainNavGraph = nullptr;
    m_RunOwner = nullptr;
    m_RunCtrl = nullptr;
    if (reason == State::Failure) {
        // Fetched through the accessor because m_RunCtrl is already cleared, and was never set if
        // InitializeTask failed at its first test.
        if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
            ctrl->VelkBT_ActionFailure();
        }
    }
}

} // namespace Velk::AI
