/*
 * Runs a decorated child under a condition and tracks who is using that condition. A parent
 * composite claims it for its own run and the node for its own, and the watching hooks are called
 * only when the first claim comes and the last one goes. A composite conditional passes its use on
 * to its condition children.
 */
#include "framework/bt/runtime/Conditional.h"

#include "framework/bt/runtime/Evaluator.h"

namespace Nivora::BT {
namespace CompositeConditionalBehaviours {

VELK_REGISTER(AndConditionParam) {
    RegisterOnceNested(type, {"基本/Condition合成/And", "すべての条件がtrueの場合に子を実行します。"});
}

VELK_REGISTER(OrConditionParam) {
    RegisterOnceNested(type, {"基本/Condition合成/Or", "いずれかの条件がtrueの場合に子を実行します。"});
}

} // namespace CompositeConditionalBehaviours

bool ConditionalBase::GetFinalCondition() {
    const bool condition = OwnCondition();
    // Reverse flips the result: false with Reverse set gives true.
    return condition != m_Reverse.Resolve(*this);
}

void ConditionalBase::AcquireConditional(bool fromParent) {
    const bool wasInUse = IsInUse();
    (fromParent ? m_UsedByParent : m_UsedBySelf) = true;
    if (!wasInUse) {
        OnInitializeCondition();
    }
}

void ConditionalBase::ReleaseConditional(bool fromParent) {
    const bool wasInUse = IsInUse();
    (fromParent ? m_UsedByParent : m_UsedBySelf) = false;
    // Releasing a claim that is not held does nothing, so Reset may follow OnTerminate.
    if (wasInUse && !IsInUse()) {
        OnTerminateCondition();
    }
}

void ConditionalBase::CallOnPrepare() {
    const Ptr<ConditionalParam> param = CastCached<ConditionalParam>(Param());
    m_Abortable.Prepare(*this, param->m_Abortable);
    m_Preemptive.Prepare(*this, param->m_Preemptive);
    m_Reverse.Prepare(*this, param->m_Reverse);
}

void ConditionalBase::OnInitialize() {
    DecoratorBase::OnInitialize();
    // Claimed before the first check, so that OnInitializeCondition has run by the time the
    // condition is asked.
    AcquireConditional(false);
    if (!GetFinalCondition()) {
        Terminate(State::Failure);
        return;
    }
    // Waiting takes the node off the update list, so OnUpdate checks again only for an abortable
    // one. It must precede the child's start, since a child may end at once and Wait would set the
    // state back to Continue.
    if (!m_Abortable.Resolve(*this)) {
        Wait();
    }
    RunDecoratorChild(true);
}

void ConditionalBase::OnUpdate() {
    if (GetFinalCondition()) {
        return;
    }
    // Stopped here so that the child ends with Abort; the decorator's own end would hand it
    // Failure.
    if (m_Child) {
        m_Child->ForceTerminate(State::Abort);
    }
    Terminate(State::Failure);
}

void ConditionalBase::OnTerminate(State reason) {
    ReleaseConditional(false);
    DecoratorBase::OnTerminate(reason);
}

void ConditionalBase::Reset() {
    ReleaseConditional(false);
    DecoratorBase::Reset();
}

CompositeConditional::~CompositeConditional() {
    DisownAll(m_ConditionChildren);
}

void CompositeConditional::SetChildren(const Params& ps) {
    DisownAll(m_ConditionChildren);
    m_Conditions.clear();
    m_ConditionChildren = DeriveChildren(ps);
    for (const Ptr<BehaviourInstanceBase>& child : m_ConditionChildren) {
        // Other children are kept but not asked. With no conditions at all, And holds and Or does
        // not.
        if (const Ptr<ConditionalBase> condition = child.As<ConditionalBase>()) {
            m_Conditions.push_back(condition);
        }
    }
}

Instances CompositeConditional::GetChildren() const {
    Instances children = m_ConditionChildren;
    // Without a decorated child the first entry is null, which callers must allow for.
    children.insert(children.begin(), m_Child);
    return children;
}

void CompositeConditional::OnInitializeCondition() {
    for (const Ptr<ConditionalBase>& condition : m_Conditions) {
        condition->AcquireConditional(true);
    }
}

void CompositeConditional::OnTerminateCondition() {
    for (const Ptr<ConditionalBase>& condition : m_Conditions) {
        condition->ReleaseConditional(true);
    }
}

} // namespace Nivora::BT
