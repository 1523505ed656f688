/*
 * Implements the part of a node that needs the evaluator: ending, resuming, starting children and
 * finding the blackboard. Nodes store no evaluator, so these calls go to the working one and are
 * valid only while the node's own evaluator is current. Deriving children also happens here, which
 * links each child to its parent.
 */
#include "framework/bt/runtime/BehaviourInstance.h"

#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/DerivingContext.h"

namespace Nivora::BT {

// The resolver is captured at construction, so a node must be made while the deriving context it
// belongs to is in force.
BehaviourInstanceBase::BehaviourInstanceBase() : m_BlackboardResolver(DerivingContext::CurrentResolver()) {
    if (!m_BlackboardResolver) {
        ReadTickBlackboard();
    }
}

BehaviourInstanceBase::~BehaviourInstanceBase() {
    if (m_List) {
        // The list links nodes by raw pointers, so a node has to leave before its memory goes.
        m_List->Remove(*this);
    }
}

const Ptr<BehaviourTree>& BehaviourInstanceBase::RootTree() {
    return Evaluator::Working().Tree();
}

Ptr<Blackboard> BehaviourInstanceBase::GetBlackboard() const {
    if (!Evaluator::Current()) {
        return nullptr;
    }
    const Ptr<Blackboard>& own = Evaluator::Working().GetBlackboard();
    return m_BlackboardResolver ? m_BlackboardResolver->Resolve(own) : own;
}

Blackboard* BehaviourInstanceBase::PeekOtherBlackboard(Ptr<Blackboard>& keep) const {
    // Only outside a tick is the weak reference tested.
    if (!Evaluator::IsWorking() && !Evaluator::Current()) {
        return nullptr;
    }
    const Ptr<Blackboard>& own = Evaluator::Working().GetBlackboard();
    if (!m_BlackboardResolver) {
        return own.Get();
    }
    // The caller's keep holds the resolved blackboard alive for as long as the raw pointer is
    // used; the evaluator's own blackboard, returned above, leaves keep untouched.
    keep = m_BlackboardResolver->Resolve(own);
    return keep.Get();
}

void BehaviourInstanceBase::Terminate(State reason) {
    Evaluator::Working().Terminate(*this, reason, false);
}

void BehaviourInstanceBase::ForceTerminateActive(State reason) {
    Evaluator::Working().Terminate(*this, reason, true);
}

void BehaviourInstanceBase::ReportInitialize() {
    Evaluator::Working().OnInitializeBehaviour(m_Param, *this);
}

void BehaviourInstanceBase::ReportTerminate(State reason) {
    Evaluator::Working().OnTerminateBehaviour(m_Param, *this, reason);
}

void BehaviourInstanceBase::OnUpdate() {
    // A node that stays in the running list must override this or call Wait.
    throw InvalidOperationException("invalid update: " + ToString());
}

void BehaviourInstanceBase::Reset() {
    // Only the fields are cleared: no OnTerminate runs and the node does not leave its list.
    m_State = State::Invalid;
    m_DispatchingState = DispatchingState::None;
}

void BehaviourInstanceBase::RunChild(BehaviourInstanceBase& child, bool immediate) {
    if (immediate) {
        Evaluator::Working().Run(child);
    } else {
        Evaluator::Working().ScheduleRun(child);
    }
}

void BehaviourInstanceBase::Resume() {
    Evaluator::Working().Resume(*this);
}

Ptr<BehaviourInstanceBase> BehaviourInstanceBase::DeriveChild(const Ptr<BehaviourParam>& param) {
    if (!param) {
        return nullptr;
    }
    const Ptr<BehaviourInstanceBase> child = param->DeriveAndSetParam();
    Adopt(*child);
    return child;
}

Instances BehaviourInstanceBase::DeriveChildren(const Params& params) {
    Instances children;
    children.reserve(params.size());
    for (const Ptr<BehaviourParam>& param : params) {
        // Skipping closes the gaps, so indices can differ from those in params: {A, null, B} gives
        // {A, B}, with B at 1.
        if (param) {
            children.push_back(DeriveChild(param));
        }
    }
    return children;
}

} // namespace Nivora::BT
