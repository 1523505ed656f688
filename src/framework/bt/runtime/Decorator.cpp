#include "framework/bt/runtime/Decorator.h"

#include "framework/bt/runtime/Evaluator.h"

namespace Nivora::BT {

VELK_REGISTER(RootParam) {
    RegisterOnceNested(type, {.Name = "基本/ルート", .Hidden = true});
}

DecoratorBase::~DecoratorBase() {
    if (m_Child) {
        Disown(*m_Child);
    }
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
    // RunChild, in place: every decorator starts its child through this.
    if (!m_FirstChild) {
        Terminate(State::Success);
    } else if (immediate) {
        Evaluator::Working().Run(*m_FirstChild);
    } else {
        Evaluator::Working().ScheduleRun(*m_FirstChild);
    }
}

void WaitingDecorator::OnInitialize() {
    DecoratorBase::OnInitialize();
    Wait();
    RunDecoratorChild(true);
}

Ptr<BehaviourInstanceBase> Root::SwapChild(const Ptr<BehaviourInstanceBase>& instance) {
    Adopt(*instance);
    return ReplaceChild(instance);
}

} // namespace Nivora::BT
