#include "framework/bt/nodes/Decorators.h"

#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/DerivingContext.h"

namespace Nivora::BT {
namespace FoundationBehaviours {

VELK_REGISTER(SuppressFailureParam) {
    RegisterOnceNested(type, {.Name = "基本/失敗を無視",
                              .Desc = "子ノードを実行します。子ノードの成功/失敗にかかわらず成功を返します。",
                              .Hidden = true});
}

} // namespace FoundationBehaviours

namespace Decorators {

VELK_REGISTER(TimeoutParam) {
    RegisterBehaviour(type, {"基本/デコレータ/タイムアウト", "指定時間以内に完了しない場合失敗を返します"});
}

VELK_REGISTER(BufferParam) {
    RegisterBehaviour(type, {"基本/デコレータ/バッファ", "子の実行結果を一定時間バッファリングします"});
    VELK_SLOT(m_IncludeChild, "子の実行にかかった時間も含める");
}

VELK_REGISTER(FailIfEventParam) {
    RegisterBehaviour(type, {"基本/デコレータ/イベントを受けると失敗", "イベントを受けると失敗を返します"});
}

VELK_REGISTER(ForceSuccessParam) {
    RegisterBehaviour(type, {"基本/デコレータ/成功", "子が失敗を返しても成功を返します"});
}

VELK_REGISTER(ForceFailureParam) {
    RegisterBehaviour(type, {"基本/デコレータ/失敗", "子が成功を返しても失敗を返します"});
}

VELK_REGISTER(BlackboardKeyPrefixParam) {
    RegisterBehaviour(type, {"基本/デコレータ/Blackboardキープリフィックス",
                             "子/孫ノードのBlackbaordキー参照にプリフィックスを付ける"});
    VELK_SLOT(m_Prefix, "Blackboardキープリフィックス").With(DontOverrideAttribute{});
}

VELK_REGISTER(BlackboardPushChildParam) {
    RegisterBehaviour(type, {"基本/デコレータ/Blackboard差し替え", "子/孫ノードの参照Blackboardを差し替える"});
    VELK_SLOT(m_Key, "差し替え先Blackboardが格納されたBlackboardキー").With(DontOverrideAttribute{});
}

void Timeout::OnInitialize() {
    DecoratorBase::OnInitialize();
    m_Timer.Start(*this);
    RunDecoratorChild(true);
}

void Timeout::OnUpdate() {
    if (m_Timer.IsOver(*this)) {
        Terminate(State::Failure);
    }
}

void Timeout::Reset() {
    DecoratorBase::Reset();
    m_Timer.Reset();
}

void Buffer::OnInitialize() {
    DecoratorBase::OnInitialize();
    m_Result.reset();
    m_HasIncludeChild = m_IncludeChild.Resolve(*this);
    if (m_HasIncludeChild) {
        m_Timer.Start(*this);
    } else {
        Wait();
    }
    RunDecoratorChild(true);
}

void Buffer::OnUpdate() {
    if (m_Result && m_Timer.IsOver(*this)) {
        Terminate(*m_Result);
    }
}

void Buffer::OnTerminateChild(BehaviourInstanceBase&, State reason) {
    m_Result = reason;
    if (!m_HasIncludeChild) {
        m_Timer.Start(*this);
        Resume();
    }
}

void FailIfEvent::OnInitialize() {
    Unsubscribe(); // a tree in which every node waits starts again without ending
    m_LastEvaluator = Evaluator::Current();
    m_Subscribed = m_Event.Resolve(*this);
    Context::Current()->Events->Subscribe(m_Subscribed, this);
    WaitingDecorator::OnInitialize();
}

void FailIfEvent::OnTerminate(State reason) {
    Unsubscribe();
    WaitingDecorator::OnTerminate(reason);
}

void FailIfEvent::Handle(const std::string&) {
    // Not through the current evaluator: the event may come from inside another tree's tick.
    if (m_LastEvaluator) {
        m_LastEvaluator->Resume(*this);
    }
}

void FailIfEvent::Unsubscribe() {
    if (std::exchange(m_LastEvaluator, nullptr)) {
        Context::Current()->Events->Unsubscribe(m_Subscribed, this);
    }
}

BehaviourParam::Derived BlackboardKeyPrefixParam::DeriveAndSetParam() {
    DerivingContext::PushBlackboardPrefix(m_Prefix);
    const Derived instance = DecoratorParam::DeriveAndSetParam();
    DerivingContext::PopBlackboardPrefix();
    return instance;
}

BehaviourParam::Derived BlackboardPushChildParam::DeriveAndSetParam() {
    DerivingContext::PushBlackboardResolver(m_Key);
    const Derived instance = DecoratorParam::DeriveAndSetParam();
    DerivingContext::PopBlackboardResolver();
    return instance;
}

} // namespace Decorators
} // namespace Nivora::BT
