/*
 * Registers the repeating decorators and counts the ends of their child, deciding at each end
 * whether to finish or to run the child again.
 */
#include "framework/bt/nodes/Repeaters.h"

#include "framework/bt/runtime/Evaluator.h"

namespace Nivora::BT::FoundationBehaviours {

VELK_REGISTER(RepeatBaseParam) {
    VELK_SLOT(m_Count, "回数");
}

VELK_REGISTER(RepeatParam) {
    RegisterOnceNested(type, {"基本/デコレータ/繰り返し", "子ノードを指定回数実行するか、失敗するまで実行します"});
}

VELK_REGISTER(RepeatUntilSuccessParam) {
    RegisterOnceNested(
        type, {"基本/デコレータ/成功するまで繰り返し", "子ノードを指定回数実行するか、成功するまで実行します"});
}

void RepeatBase::OnInitialize() {
    // Cleared before the base call, which may start the child at once: a child that ends inside
    // that call is already counted.
    m_Current = 0;
    WaitingDecorator::OnInitialize();
}

void RepeatBase::OnTerminateChild(BehaviourInstanceBase&, State reason) {
    ++m_Current;
    // Resolved at every end, so a changed count applies mid-run. With 3, the third end finishes
    // the node; a negative count finishes it at the first.
    if (const int count = m_Count.Resolve(*this); count != 0 && m_Current >= count) {
        Terminate(State::Success);
    } else if (reason == State::Success ? ReturnOnSuccess() : ReturnOnFailure()) {
        Terminate(reason);
    } else {
        RunDecoratorChild(false);
    }
}

void RepeatBase::Reset() {
    WaitingDecorator::Reset();
    m_Current = 0;
}

} // namespace Nivora::BT::FoundationBehaviours
