#pragma once

#include "actors/ai/AICommands.h"
#include "engine/scene/Component.h"
#include "framework/bt/runtime/Evaluator.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {
class Character;
class EnemyPopState;
class ISkillModel;
class ITargetable;
struct HitProcessInfo;
struct IAIParameter;
} // namespace Velk

namespace Velk::AI {

class AIData;
class AISkillInfo;
class AITargetList;
class IAIData;
class TimeWatch;
class ViewInfo;
class WayPoint;

/// The AI of an enemy or a companion: its data, its ranges, its skill slots, its view and stopwatches. Once per frame
/// it decides whether the AI thinks and, when it does, ticks the tree.
class AIController : public Component, public Nivora::BT::IBehaviourTreeInstanceProvider {
public:
    /// The height difference that counts as one step.
    static constexpr float STEP_SIZE = 1.8f;

    AIController();
    ~AIController() override;

    std::vector<Nivora::BT::BehaviourTreeInstance> GetInstances() const override;
    virtual Handle<Character> Leader() const;
    /// None without a leader.
    ITargetable* LeaderTransform() const;
    virtual void Initialize(const Ptr<AIData>& ai);
    virtual void OnInitialize() {}
    void SetupAI();
    virtual void SetUpBlackboard() {}
    void CreateEvaluator();
    virtual void Release();
    void Restart();
    /// The handler of a spawn slot's deactivation: releases the controller.
    void EnemyPopState_Deactivated(const Ptr<EnemyPopState>& state);

    const Ptr<AIData>& Data() const { return m_Data; }
    const Ptr<IAIParameter>& AIParameter() const { return m_AIParameter; }
    const Handle<Character>& Owner() const;
    int32_t ThinkingAcceleration() const;
    void SetThinkingAcceleration(int32_t value);
    const Ptr<AI::TimeWatch>& TimeWatch();
    bool IsWaitingPlayAction() const { return m_WaitingPlayMotionKey != MotionKey::None || m_WaitAttackAction; }
    bool IsNextAttackAction() const { return static_cast<bool>(m_WaitAttackAction); }
    MotionKey WaitingPlayMotionKey() const { return m_WaitingPlayMotionKey; }

    /// Logs an error when no slot has the index.
    Ptr<AISkillInfo> GetActionInfo(int32_t attackIdx) const;
    const std::vector<Ptr<AISkillInfo>>& ActionInfo() const { return m_ActionInfo; }
    virtual void VelkBT_Attack(int32_t attackIdx, int32_t sequenceIndex);
    void VelkBT_AttackFailure() { m_WaitAttackAction = nullptr; }
    bool VelkBT_Action(MotionKey motionKey, int32_t sequenceParameter);
    void VelkBT_ActionFailure() { m_WaitingPlayMotionKey = MotionKey::None; }
    void OnPlayAction(MotionKey key, int parameter);
    void OnDamage(const HitProcessInfo& info);
    virtual bool IsHitDamageBy(const HitProcessInfo& /*info*/) { return true; }
    void ResetSearchOperationParameter() { IsHitDamage = false; }
    bool IsOverStepTarget(const ITargetable* target) const;
    bool IsDownStepTarget(const ITargetable* target) const;
    bool HasGroupFollower() const;
    bool HasGroupLeader() const;
    bool IsAbnormalLock() const;
    void TickSkillInfo(float deltaTime);

    void WarpToPlayer(bool playStartEffect, bool playEndEffect, bool isForceBack);
    void ReturnWarpToPlayer() { WarpToPlayer(false, true, true); }
    virtual Vector3 GetDefaultWarpPosition(float scale) const;
    Vector3 GetLeaderPassedPosition(const Vector3& offsetPos) const;
    virtual Vector3 GetPlayerRelativePosition() const;
    void PlayVanishEffect() const;
    void PlayWarpEffect() const;

private:
    // What every frame reads of the controller, in one line of its own with the view, which a thinking frame reads:
    // a frame reads no other. The data, the bound actor and the stopwatches by plain pointers, mirrors of what holds
    // them below.
    alignas(64) AIData* m_FrameData = nullptr;
    /// The actor bound at Initialize, which m_OwnerPin keeps readable so that every frame asks it in place whether it
    /// runs (a component that runs is not destroyed) rather than through its handle's lifeline, a line of its own; the
    /// identity is that of the handle, by which a frame knows that the data still names this actor.
    Character* m_FrameOwner = nullptr;
    const void* m_OwnerIdentity = nullptr;
    AI::TimeWatch* m_Watches = nullptr;
    /// The actor's unique id, which stays for its life: the schedule asks for it on every frame, and the actor keeps
    /// it in its parameter, a line that a frame that does not think need not read.
    int32_t m_UniqueId = 0;
    MotionKey m_WaitingPlayMotionKey = MotionKey::None;
    /// The view was made or renewed for the data held now: it may be given the data and its actor rather than look
    /// them up.
    bool m_ViewSeesData = false;

protected:
    /// The skill slots count their cool times down on every frame; false for slots that never have one, which a
    /// derived controller may then leave unticked.
    bool m_SlotsCoolDown = true;

public:
    Ptr<AI::ViewInfo> ViewInfo;

private:
    Ptr<AIData> m_Data;
    Ptr<Character> m_OwnerPin;
    Ptr<AI::TimeWatch> m_TimeWatch;

    /// The data's actor while it runs, found without reading its handle's lifeline while it is the bound one; none
    /// once it is gone or does not run.
    Character* RunningOwner() const;

public:
    Ptr<AI::AITargetList> AITargetList;
    Action<Ptr<ISkillModel>> onAttack;
    Ptr<WayPoint> InitialWayPoint;
    bool IsHitDamage = false;

protected:
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// The base's takes the controller out of the after-frame step, in which it has nothing else to do: an override
    /// does not call it.
    virtual void OnLateUpdate();
    /// When the slot is deactivated, before the release: what the controller keeps for the actor's next life.
    virtual void KeepForNextLife() {}

    /// The view of the last life, whose rays the kept evaluator's nodes hold; the next SetupAI renews it and keeps
    /// the data's evaluator when it fits, and otherwise makes both anew.
    Ptr<AI::ViewInfo> m_ReleasedView;

    Ptr<IAIParameter> m_AIParameter;
    std::vector<Ptr<AISkillInfo>> m_ActionInfo;

private:
    VELK_REFLECT(AIController);

    void UpdateStep() override;
    void PrefetchStep(Engine::ComponentStep step, int depth) const override;
    void AfterFrameStep() override { OnLateUpdate(); }
    void WhenDestroyed() override { Release(); }
    void UnbindCharacter();

    Ptr<AISkillInfo> m_WaitAttackAction;
    Handle<Character> m_BoundCharacter;
    ReusableActionCommand m_ActionCommand;
    ReusableAttackCommand m_AttackCommand;
};

} // namespace Velk::AI
