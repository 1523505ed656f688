#include "framework/bt/runtime/Decorator.h"

namespace Nivora::BT {

VELK_REGISTER(RootParam) {
    RegisterOnceNested(type, {.Name = "基本/ルート", .Hidden = true});
}

void DecoratorBase::OnTerminate(State reason) {
    // Mostly the child has just ended and told this node, and there is nothing to stop: that path calls nothing.
    if (m_Child && (m_Child->GetDispatchingState() != DispatchingState::None || !m_Child->IsTerminated())) {
        EndWithChild(reason);
        return;
    }
    BehaviourInstanceBase::OnTerminate(reason);
}

void DecoratorBase::EndWithChild(State reason) {
    m_Child->ForceTerminate(reason);
    BehaviourInstanceBase::OnTerminate(reason);
}

void DecoratorBase::Reset() {
    if (m_Child) {
        m_Child->CallReset();
    }
    BehaviourInstanceBase::Reset();
}

void DecoratorBase::RunDecoratorChild(bool immediate) {
    if (m_Child) {
        RunChild(*m_Child, immediate);
    } else {
        Terminate(State::Success);
    }
}

void WaitingDecorator::OnInitialize() {
    DecoratorBase::OnInitialize();
    Wait();
    RunDecoratorChild(true);
}

Ptr<BehaviourInstanceBase> Root::SwapChild(const Ptr<BehaviourInstanceBase>& instance) {
    Adopt(*instance);
    return std::exchange(m_Child, instance);
}

} // namespace Nivora::BT
