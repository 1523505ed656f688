/*
 * Declares the parameter structs and node classes for arithmetic, stopwatches, waiting, group
 * orders, music events, healing and speed changes. Each node is a pair: the parameter struct holds
 * the configured defaults, and the node class reads them directly through GetParam or through
 * bindings that name a field by its text. Accessors are attached in the preparation or
 * initialization step and used afterwards in DoTask or, for decorators, around the child's run.
 * Counters and saved values live in the node itself, so they belong to that one node object.
 */
#pragma once

#include "actors/ai/AINode.h"
#include "actors/ai/AISymbols.h"
#include "actors/ai/director/AIMessage.h"

namespace Velk {
// The fixed underlying type makes the enum complete here, so it can be held by value below without
// its list of states.
enum class CharacterState : int32_t;
}

namespace Velk::AI {

// Each parameter struct names its node in ParamOf, while the node's base takes the parameter
// struct, so the nodes have to be declared first.
class ArithmeticTask;
class ArithmeticFloatTask;
class TimeWatchTask;
class StateWaiteTask;
class GroupOrderSendTask;
class SendSoundEvent;
class ChangeSequenceSpeed;
class SetStatusTask;
class PlayHealTask;
class ThinkAcceleration;
class TimeWatch;

/// The result's blackboard key of a keyed task.
struct ResultKeySettings {
    // Names the blackboard entry; the arithmetic tasks attach their result accessor to it when
    // they initialize.
    std::string m_Key;

    const std::string& Key() const { return m_Key; }
};

struct ArithmeticTaskParam final : ParamOf<ArithmeticTask, TaskParam>, ResultKeySettings {
    int32_t LeftValue = 0;
    // The member has the same name as its type and hides it inside the struct, which is why the
    // type is written with its namespace.
    AI::ArithmeticSymbol ArithmeticSymbol = AI::ArithmeticSymbol::Add;
    int32_t RightValue = 0;
};

struct ArithmeticFloatTaskParam final : ParamOf<ArithmeticFloatTask, TaskParam>, ResultKeySettings {
    float LeftValue = 0;
    AI::ArithmeticSymbol ArithmeticSymbol = AI::ArithmeticSymbol::Add;
    float RightValue = 0;
};

VELK_ENUM(TimeWatchState, Start = 10, Stop = 20, Restart = 30, Reset = 40);

struct TimeWatchTaskParam final : ParamOf<TimeWatchTask, TaskParam> {
    OverridableBase AICtrl = ControllerKey();
    AI::TimeWatchState TimeWatchState = AI::TimeWatchState::Start;
    // Selects which stopwatch of the controller is meant; nodes with the same controller and index
    // work on the same one.
    int32_t IndexKey = 1;
};

struct StateWaitTaskParam final : ParamOf<StateWaiteTask, TaskParam> {
    OverridableBase Owner = OwnerKey();
    CharacterState StateType{};
    // In the unit of FrameTime, which the task adds up on each run; the default 0 allows no
    // waiting at all.
    float Duration = 0;
};

struct GroupOrderTaskSendParam final : ParamOf<GroupOrderSendTask, TaskParam> {
    OverridableBase AICtrl = ControllerKey();
    AIMessageType MessageType = AIMessageType::Attack;
};

struct SendSoundEventParam final : ParamOf<SendSoundEvent, TaskParam> {
    VELK_MEMBER_ENUM(SoundEventType, HpProgress = 0);

    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    SoundEventType EventType = SoundEventType::HpProgress;
    // When set, the node sends once in its lifetime and fails on later runs.
    bool OneShot = false;
};

struct ChangeSequenceSpeedParam final : ParamOf<ChangeSequenceSpeed, DecoratorParam> {
    OverridableBase Owner = OwnerKey();
    float Speed = 1;
};

VELK_ENUM(StatusType, HP = 0, SP = 1, ATK = 2, DEF = 3, M_ATK = 4, M_DEF = 5, MOV_SPD = 6, ATK_SPD = 7, ELE_FIRE = 8);

struct SetStatusTaskParam final : ParamOf<SetStatusTask, TaskParam>, ResultKeySettings {
    AI::StatusType StatusType = AI::StatusType::HP;
};

struct PlayHealTaskParam final : ParamOf<PlayHealTask, TaskParam> {
    VELK_MEMBER_ENUM(Type, HpHeal = 10);

    OverridableBase Owner = OwnerKey();
    // Starts as 0, which is not HpHeal (10), so a node left at this default counts its intervals
    // without healing.
    Type HealType{};
    // Percent of the owner's maximum HP restored by each heal.
    int32_t Value = 0;
    // Must be exceeded, not just reached, by a timer that advances by three frame times per run.
    float Interval = 0;
    // Number of intervals to go through before the task succeeds.
    int32_t Count = 0;
};

struct ThinkAccelerationParam final : ParamOf<ThinkAcceleration, DecoratorParam> {
    OverridableBase AICtrl = ControllerKey();
    int32_t Acceleration = 0;
};

/// Integer arithmetic into the blackboard: wrapping, and a division by 0 gives 0.
class ArithmeticTask final : public InstantTask<ArithmeticTaskParam> {
    void InitializeTask() override { m_Result.Attach(GetParam()->m_Key); }
    bool DoTask() override;

    BlackboardAccessor<int32_t> m_Result;
    // The text must match the field name in the parameter struct, so the two have to be renamed
    // together; the same goes for the other bindings.
    ParameterBinding<int32_t> m_LeftValue = "LeftValue";
    ParameterBinding<ArithmeticSymbol> m_ArithmeticSymbol = "ArithmeticSymbol";
    ParameterBinding<int32_t> m_RightValue = "RightValue";
};

/// Float arithmetic into the blackboard; a division by 0 gives 0.
class ArithmeticFloatTask final : public InstantTask<ArithmeticFloatTaskParam> {
    void InitializeTask() override { m_Result.Attach(GetParam()->m_Key); }
    bool DoTask() override;

    BlackboardAccessor<float> m_Result;
    ParameterBinding<float> m_LeftValue = "LeftValue";
    ParameterBinding<ArithmeticSymbol> m_ArithmeticSymbol = "ArithmeticSymbol";
    ParameterBinding<float> m_RightValue = "RightValue";
};

/// Starts, stops, restarts or resets one of the AI's stopwatches.
class TimeWatchTask final : public InstantTask<TimeWatchTaskParam> {
    void OnPrepare(const TimeWatchTaskParam& param) override;
    bool DoTask() override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<AI::TimeWatchState> m_TimeWatchState = "TimeWatchState";
    // Taken from the controller at preparation; null when there was none, which DoTask checks.
    Ptr<TimeWatch> m_TimeWatch;
};

/// Waits while the owner stays in a state: succeeds when it leaves it, fails after the duration.
class StateWaiteTask final : public ContinuousTask<StateWaitTaskParam> {
    void InitializeTask() override;
    void DoTask() override;

    OwnerAccessor m_Owner;
    ParameterBinding<CharacterState> m_StateType = "StateType";
    ParameterBinding<float> m_Duration = "Duration";
    // Time spent in the current wait; cleared on initialization, so a repeated task starts over.
    float m_TotalTime = 0;
    // Copies of the bound state and duration, fixed for the length of one wait.
    CharacterState m_TargetState{};
    float m_TargetDuration = 0;
};

/// The group's leader posts an order to its followers.
class GroupOrderSendTask final : public ContinuousTask<GroupOrderTaskSendParam> {
    void OnPrepare(const GroupOrderTaskSendParam& param) override { m_AICtrl.Attach(param.AICtrl); }
    void DoTask() override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<AIMessageType> m_MessageType = "MessageType";
};

/// Sends the owner's HP rate to the music as its progress.
class SendSoundEvent final : public InstantTask<SendSoundEventParam> {
    void InitializeTask() override { m_Owner.Attach(GetParam()->Owner); }
    bool DoTask() override;

    OwnerAccessor m_Owner;
    ParameterBinding<SendSoundEventParam::SoundEventType> m_EventType = "EventType";
    ParameterBinding<bool> m_OneShot = "OneShot";
    // Sends so far. It is kept between runs on purpose of the one-shot rule and grows without
    // OneShot too.
    int32_t m_ActionCount = 0;
};

/// Sets the owner's base motion speed while its child runs.
class ChangeSequenceSpeed final : public Decorator<ChangeSequenceSpeedParam> {
    // Order matters: base first, then the speed, then the child. OnTerminate goes the other way
    // and calls the base last.
    void OnInitialize() override;
    void OnTerminate(State reason) override;

    OwnerAccessor m_Owner;
    ParameterBinding<float> m_Speed = "Speed";
};

/// Changes no status: it always fails.
class SetStatusTask final : public InstantTask<SetStatusTaskParam> {
    void InitializeTask() override { m_Key.Attach(GetParam()->m_Key); }
    bool DoTask() override;

    BlackboardAccessor<int32_t> m_Key;
    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
};

/// Heals the owner by a share of its maximum HP at an interval, a number of times.
class PlayHealTask final : public ContinuousTask<PlayHealTaskParam> {
    void OnPrepare(const PlayHealTaskParam& param) override { m_Owner.Attach(param.Owner); }
    void InitializeTask() override;
    void TerminateTask(State reason) override;
    void DoTask() override;

    OwnerAccessor m_Owner;
    ParameterBinding<PlayHealTaskParam::Type> m_HealType = "HealType";
    ParameterBinding<int32_t> m_Value = "Value";
    ParameterBinding<float> m_Interval = "Interval";
    ParameterBinding<int32_t> m_Count = "Count";
    // Timer and counter are cleared both at the start and at the end, so an aborted heal leaves no
    // partial interval for the next one.
    float m_Timer = 0;
    int32_t m_Counter = 0;
};

/// Makes the AI think faster while its child runs.
class ThinkAcceleration final : public Decorator<ThinkAccelerationParam> {
    void OnPrepare(const ThinkAccelerationParam& param) override;
    void OnInitialize() override;
    void OnTerminate(State reason) override;

    ControllerAccessor m_AICtrl;
    ParameterBinding<int32_t> m_Acceleration = "Acceleration";
    int32_t m_AccelerationValue = 0;
    // The controller's acceleration from before this decorator, valid from OnInitialize to
    // OnTerminate and 0 outside that span.
    int32_t m_PreAcceleration = 0;
};

} // namespace Velk::AI
