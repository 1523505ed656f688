/*
 * Registers the parameters of a set of small AI tree nodes and implements what those nodes do when
 * run. Instant tasks give their outcome as the bool that DoTask returns, while continuous tasks
 * are run again until they call Terminate. Nodes find the owner, controller or blackboard entry
 * through accessors attached to keys from their parameters, and resolve values either at each use
 * or once at the start. The two decorators change a speed before they start their child and undo
 * the change on termination, before the base class finishes.
 */
#include "actors/ai/tasks/UtilityTasks.h"

#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/TimeWatch.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"
#include "actors/movement/Speed.h"
#include "app/root/GameCommonScene.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "framework/scene/GameSceneManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk::AI {

// Registered once on the shared base: the arithmetic and status parameters derive from it and list
// only their own slots.
VELK_REGISTER(ResultKeySettings) {
    VELK_FIELD(m_Key).With(Nivora::VisualScripting::BlackboardKeyAttribute{});
}

VELK_REGISTER(ArithmeticTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/整数計算", "整数を計算してブラックボードに書きます"});
    VELK_SLOT(LeftValue);
    VELK_SLOT(ArithmeticSymbol);
    VELK_SLOT(RightValue);
}

VELK_REGISTER(ArithmeticFloatTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/実数計算", "実数を計算してブラックボードに書きます"});
    VELK_SLOT(LeftValue);
    VELK_SLOT(ArithmeticSymbol);
    VELK_SLOT(RightValue);
}

VELK_REGISTER(TimeWatchTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/ストップウォッチ", "ストップウォッチを操作します"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(TimeWatchState);
    // The index is kept from being overridden because OnPrepare creates the stopwatch under it and
    // DoTask later reads it straight from the parameters; both must see the same number.
    VELK_SLOT(IndexKey).With(Nivora::VisualScripting::DontOverrideAttribute{});
}

VELK_REGISTER(StateWaitTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/状態待ち", "状態が続くあいだ待ちます"});
    VELK_SLOT(Owner);
    VELK_SLOT(StateType);
    VELK_SLOT(Duration);
}

VELK_REGISTER(GroupOrderTaskSendParam) {
    RegisterBehaviour(type, {"AI/タスク/グループ命令", "リーダーが部下に命令します"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(MessageType);
}

VELK_REGISTER(SendSoundEventParam) {
    RegisterBehaviour(type, {"AI/タスク/サウンドイベント", "HPの割合を音楽に伝えます"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(EventType);
    VELK_SLOT(OneShot);
}

VELK_REGISTER(ChangeSequenceSpeedParam) {
    RegisterBehaviour(type, {"AI/デコレータ/モーション速度", "子の実行中モーションの速度を変えます"});
    VELK_SLOT(Owner);
    VELK_SLOT(Speed);
}

VELK_REGISTER(SetStatusTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/ステータス設定", "何も変えず失敗します"});
    VELK_SLOT(StatusType);
}

VELK_REGISTER(PlayHealTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/回復", "一定間隔で自分を回復します"});
    VELK_SLOT(Owner);
    VELK_SLOT(HealType);
    VELK_SLOT(Value);
    VELK_SLOT(Interval);
    VELK_SLOT(Count);
}

VELK_REGISTER(ThinkAccelerationParam) {
    RegisterBehaviour(type, {"AI/デコレータ/思考加速", "子の実行中は思考の回数を増やします"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(Acceleration);
}

bool ArithmeticTask::DoTask() {
    m_Result.Set(*this, ArithmeticSymbolExtensions::Calc(m_ArithmeticSymbol.Resolve(*this), m_LeftValue.Resolve(*this),
                                                         m_RightValue.Resolve(*this)));
    return true;
}

// Works on floats throughout, so 7 divided by 2 is written as 3.5, where the integer task writes
// 3.
bool ArithmeticFloatTask::DoTask() {
    m_Result.Set(*this, ArithmeticSymbolExtensions::Calc(m_ArithmeticSymbol.Resolve(*this), m_LeftValue.Resolve(*this),
                                                         m_RightValue.Resolve(*this)));
    return true;
}

void TimeWatchTask::OnPrepare(const TimeWatchTaskParam& param) {
    m_AICtrl.Attach(param.AICtrl);
    // Without a controller the stopwatch set stays null, and DoTask then does nothing but still
    // succeeds.
    if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
        m_TimeWatch = ctrl->TimeWatch();
        // The entry is created before any run, so that DoTask can address it by the same index.
        m_TimeWatch->Create(param.IndexKey);
    }
}

bool TimeWatchTask::DoTask() {
    if (m_TimeWatch) {
        const int32_t key = GetParam()->IndexKey;
        switch (m_TimeWatchState.Resolve(*this)) {
        case AI::TimeWatchState::Start:
            m_TimeWatch->Start(key);
            break;
        case AI::TimeWatchState::Stop:
            m_TimeWatch->Stop(key);
            break;
        case AI::TimeWatchState::Restart:
            m_TimeWatch->Restart(key);
            break;
        case AI::TimeWatchState::Reset:
            m_TimeWatch->Reset(key);
            break;
        }
    }
    return true;
}

void StateWaiteTask::InitializeTask() {
    m_Owner.Attach(GetParam()->Owner);
    // State and duration are copied here, so a wait keeps its terms even if the bound values
    // change while it runs.
    m_TargetState = m_StateType.Resolve(*this);
    m_TargetDuration = m_Duration.Resolve(*this);
    m_TotalTime = 0;
}

void StateWaiteTask::DoTask() {
    m_TotalTime += FrameTime();
    Character* const owner = m_Owner.Peek(*this);
    // The state is tested before the time: an owner that leaves the state in the very run where
    // the duration expires still gives success. A missing owner counts as having left. With a
    // duration of 0, an owner still in the state fails on the first run.
    if (!owner || owner->State() != m_TargetState) {
        Terminate(State::Success);
    } else if (m_TotalTime >= m_TargetDuration) {
        Terminate(State::Failure);
    }
}

void GroupOrderSendTask::DoTask() {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Ptr<AIData> data = ctrl ? ctrl->Data() : nullptr;
    const Ptr<GroupAI> group = data ? data->GetGroup() : nullptr;
    // Only a leader with a group may post, and only while no earlier order of the leader is
    // pending, so an order is not overwritten from here. Each of these refusals ends the task as a
    // failure at once.
    if (!data || !data->IsLeader || !group || group->HasMessageFromLeader()) {
        Terminate(State::Failure);
        return;
    }
    const Ptr<AIMessage> message = AIMessageFactory::Create(m_MessageType.Resolve(*this));
    // Success means that a message was created for the type and that the group accepted it.
    Terminate(message && group->SendMessageFromLeader(message) ? State::Success : State::Failure);
}

bool SendSoundEvent::DoTask() {
    // A one-shot node that has sent once returns failure from then on, since the count is not
    // reset when the task is initialized again.
    if ((m_OneShot.Resolve(*this) && m_ActionCount > 0) ||
        m_EventType.Resolve(*this) != SendSoundEventParam::SoundEventType::HpProgress) {
        return false;
    }
    Character* const owner = m_Owner.Peek(*this);
    CharacterStatus* const status = owner ? owner->Status().Get() : nullptr;
    if (Nivora::SceneManagement::GameSceneManagerBase::I()) {
        // The rate goes out as a named "progress" parameter through the scene manager; an owner
        // without a status is reported as 0.
        Nivora::SceneManagement::GameSceneManagerBase::I()->Dispatch(
            Value(std::string(GameCommonScene::SOUND_EVENT)),
            Value(SoundManager::EventParam{"progress", status ? status->HpRate() : 0}));
    }
    // Counted even when there is no scene manager to dispatch to, so a one-shot is used up in that
    // case too.
    ++m_ActionCount;
    return true;
}

void ChangeSequenceSpeed::OnInitialize() {
    DecoratorBase::OnInitialize();
    m_Owner.Attach(GetParam()->Owner);
    if (Character* const owner = m_Owner.Peek(*this); owner && owner->GetSpeed()) {
        // The speed is set before the child starts, so the child's first motion already runs with
        // it. It is resolved once, and later changes of the bound value have no effect on this
        // run.
        owner->GetSpeed()->SetBaseSequenceSpeed(m_Speed.Resolve(*this));
    }
    Wait();
    RunDecoratorChild(true);
}

void ChangeSequenceSpeed::OnTerminate(State reason) {
    if (Character* const owner = m_Owner.Peek(*this); owner && owner->GetSpeed()) {
        // No earlier speed was saved: this goes back to the speed module's own base value, unlike
        // ThinkAcceleration, which restores what it found.
        owner->GetSpeed()->ResetBaseSequenceSpeed();
    }
    DecoratorBase::OnTerminate(reason);
}

bool SetStatusTask::DoTask() {
    m_Target.Get(*this);
    return false;
}

void PlayHealTask::InitializeTask() {
    m_Timer = 0;
    m_Counter = 0;
}

void PlayHealTask::TerminateTask(State /*reason*/) {
    m_Timer = 0;
    m_Counter = 0;
}

void PlayHealTask::DoTask() {
    // The test comes before the timer advances, so the first run never heals. With an interval of
    // 1 and a frame time of 0.1 the timer grows by 0.3 a run, reaches 1.2 after four runs, and the
    // fifth run heals.
    if (m_Timer > m_Interval.Resolve(*this)) {
        Character* const owner = m_Owner.Peek(*this);
        CharacterStatus* const status = owner ? owner->Status().Get() : nullptr;
        // The status is non-null only when the owner is, so this test also covers the uses of the
        // owner below.
        if (m_HealType.Resolve(*this) == PlayHealTaskParam::Type::HpHeal && status && status->Hp() < status->HpMax()) {
            const auto info = Make<HealInfo>();
            info->Grantor = owner;
            // Value is a percentage of the maximum HP and the result is cut to a whole number: 25
            // with a maximum of 1350 gives 337.5, so 337 is healed.
            info->RecoverHp = static_cast<int>(static_cast<float>(m_Value.Resolve(*this)) * 0.01f *
                                               static_cast<float>(status->HpMax()));
            owner->EnqueueCommand(Make<HealCommand>(info));
        }
        m_Timer = 0;
        // Elapsed intervals are counted, not heals: one that finds the owner at full HP uses up a
        // count as well.
        ++m_Counter;
    }
    m_Timer += 3 * FrameTime();
    // Tested after the count, so the last heal and the success fall in the same run. A count of 0
    // succeeds on the first run without healing.
    if (m_Counter >= m_Count.Resolve(*this)) {
        Terminate(State::Success);
    }
}

void ThinkAcceleration::OnPrepare(const ThinkAccelerationParam& param) {
    m_AICtrl.Attach(param.AICtrl);
    // Resolved at preparation, so OnInitialize applies this stored number and not the binding's
    // current value.
    m_AccelerationValue = m_Acceleration.Resolve(*this);
}

void ThinkAcceleration::OnInitialize() {
    DecoratorBase::OnInitialize();
    if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
        // The old value must be read before it is overwritten, because OnTerminate puts exactly
        // this one back. Nested decorators therefore unwind correctly when the inner one ends
        // first.
        m_PreAcceleration = ctrl->ThinkingAcceleration();
        ctrl->SetThinkingAcceleration(m_AccelerationValue);
    }
    Wait();
    RunDecoratorChild(true);
}

void ThinkAcceleration::OnTerminate(State reason) {
    if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
        ctrl->SetThinkingAcceleration(m_PreAcceleration);
    }
    m_PreAcceleration = 0;
    DecoratorBase::OnTerminate(reason);
}

} // namespace Velk::AI
