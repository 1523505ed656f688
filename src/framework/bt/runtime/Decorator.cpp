/*
 * Ends, resets and swaps a decorator's single child along with the decorator itself.
 */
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

void WaitingDecorator::OnInitialize() {
    DecoratorBase::OnInitialize();
    // Comes before the child's start, which may already end this node. StartScheduled repeats this
    // start in place, so the two must stay in step.
    Wait();
    RunDecoratorChild(true);
}

Ptr<BehaviourInstanceBase> Root::SwapChild(const Ptr<BehaviourInstanceBase>& instance) {
    Adopt(*instance);
    // Swapping in the current child does not disown it.
    return ReplaceChild(instance);
}

} // namespace Nivora::BT
