/*
 * Grafts a referenced tree or node into the calling tree. The parameter resolves its reference
 * while nodes are being derived, makes the host node and hands it the target through SetRoot,
 * which derives the child. At run time the host only waits: it starts the child, passes the
 * child's result up, and passes a forced end or a reset down.
 */
#include "framework/bt/nodes/SubBehaviourTree.h"

#include "framework/bt/nodes/Leaves.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/DerivingContext.h"

namespace Nivora::BT::FoundationBehaviours {

VELK_REGISTER(SubBehaviourTreeParam) {
    RegisterOnceNested(type, {"基本/タスク/BehaviourTreeを実行"});
    VELK_SLOT(m_BehaviourTree, "実行するBehaviourTree");
}

VELK_REGISTER(InFileSubBehaviourTreeParam) {
    RegisterBehaviour(type, {"基本/タスク/BehaviourParamを実行"});
    VELK_SLOT(m_SubBehaviourParam, "実行するBehaviourParam");
}

SubBehaviourTree::~SubBehaviourTree() {
    // The child points back with a raw pointer, which would dangle if someone else still held the
    // child.
    if (m_Child) {
        Disown(*m_Child);
    }
}

void SubBehaviourTree::SetRoot(const Ptr<BehaviourParam>& param) {
    if (m_Child) {
        Disown(*m_Child);
    }
    m_Child = DeriveChild(param);
}

void SubBehaviourTree::InitializeTask() {
    // Waiting comes first because the child may run and end inside RunChild, and because an update
    // that reached this node would throw in DoTask.
    Wait();
    OnStartSubBehaviourTree();
    if (m_Child) {
        RunChild(*m_Child, true);
    }
}

void SubBehaviourTree::TerminateTask(State reason) {
    if (m_Child) {
        // Leaves the state of a child that has already ended as it is, and cancels one that is
        // only scheduled.
        m_Child->ForceTerminate(reason);
    }
}

void SubBehaviourTree::OnTerminateChild(BehaviourInstanceBase&, State reason) {
    OnTerminateSubBehaviourTree();
    Terminate(reason);
}

void SubBehaviourTree::Reset() {
    if (m_Child) {
        m_Child->CallReset();
    }
    ContinuousTaskBase::Reset();
}

BehaviourParam::Derived SubBehaviourTreeBaseParam::DeriveAndSetParam() {
    // Must precede the lookup below, which resolves the slot with this prefix.
    m_LastDerivingPrefix = DerivingContext::CurrentPrefix();
    const Ptr<BehaviourParam> target = DoGetSubBehaviourParam();
    if (target && DerivingContext::Contains(target.Get())) {
        return Make<Error>("looped");
    }
    // The target stays marked while SetRoot derives its nodes. If a node R contains a reference to
    // R, the outer reference marks R, the inner one finds it marked and becomes an Error, and the
    // recursion stops there.
    DerivingContext::Add(target.Get());
    const Derived instance = TaskParam::DeriveAndSetParam();
    CastCached<ISubBehaviourTree>(instance)->SetRoot(target);
    DerivingContext::Remove(target.Get());
    return instance;
}

Ptr<ConditionalParam> SubBehaviourTreeBaseParam::ResolveConditional() {
    // The qualified call bypasses overrides, so only a root reached through GetRawBehaviourTree
    // counts; an in-file reference, whose tree is null, gives no conditional here.
    const Ptr<BehaviourParam> root = SubBehaviourTreeBaseParam::DoGetSubBehaviourParam();
    return root ? root->ResolveConditional() : nullptr;
}

std::string SubBehaviourTreeBaseParam::DisplayName() const {
    const Ptr<BehaviourParam> root = SubBehaviourTreeBaseParam::DoGetSubBehaviourParam();
    return Name().empty() && root ? root->DisplayName() : TaskParam::DisplayName();
}

Ptr<BehaviourParam> SubBehaviourTreeBaseParam::DoGetSubBehaviourParam() const {
    const Ptr<BehaviourTree> tree = GetRawBehaviourTree();
    return tree ? tree->Root() : nullptr;
}

Ptr<Blackboard> SubBehaviourTreeBaseParam::CurrentBlackboard() {
    return Evaluator::Current() ? Evaluator::Current()->GetBlackboard() : nullptr;
}

Ptr<BehaviourTree> SubBehaviourTreeParam::GetRawBehaviourTree() const {
    return ResolveStaticInDeriving<Ptr<BehaviourTree>>("BehaviourTree");
}

std::string SubBehaviourTreeParam::DisplayName() const {
    const Ptr<BehaviourTree> tree = GetRawBehaviourTree();
    // The node's own name wins, then the root's name, then the tree's: an unnamed node that refers
    // to a tree "Patrol" with an unnamed root shows "Patrol".
    if (!Name().empty() || !tree) {
        return SubBehaviourTreeBaseParam::DisplayName();
    }
    return tree->Root() && !tree->Root()->Name().empty() ? tree->Root()->Name() : tree->Name();
}

Ptr<BehaviourParam> InFileSubBehaviourTreeParam::GetSubBehaviourParam() const {
    return ResolveStaticInDeriving<Ptr<BehaviourParam>>("SubBehaviourParam");
}

std::string InFileSubBehaviourTreeParam::DisplayName() const {
    const Ptr<BehaviourParam> target = GetSubBehaviourParam();
    // Without the test against this, a node that refers to itself would ask itself for its name
    // without end.
    return Name().empty() && target && target != this ? target->DisplayName()
                                                      : SubBehaviourTreeBaseParam::DisplayName();
}

} // namespace Nivora::BT::FoundationBehaviours
