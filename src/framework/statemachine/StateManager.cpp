/*
 * Builds the machine and drives its transitions. Adding states and edges fills the tree, and each
 * edge gets its shared root at that time. A dispatched event looks for an edge among the active
 * states, runs the edge's action, finishes the branch below the shared root, enters the target and
 * raises OnChanged. Events that arrive during a dispatch wait in a queue, so one transition
 * completes before the next begins.
 */
#include "framework/statemachine/StateManager.h"

#include "framework/logging/Log.h"

namespace Nivora::StateMachine {

namespace {

/// The first of `to` and its ancestors that is a proper ancestor of `from`.
Weak<StateBase> GetSharedRoot(const Weak<StateBase>& from, const Weak<StateBase>& to) {
    // Going up from `to` finds the innermost match first. A transition from a state to itself gets
    // its parent as root, so the state finishes and starts again; one from a child to its parent
    // keeps the parent active.
    for (Weak<StateBase> candidate = to; candidate; candidate = candidate->Parent()) {
        for (Weak<StateBase> ancestor = from->Parent(); ancestor; ancestor = ancestor->Parent()) {
            if (ancestor == candidate)
                return candidate;
        }
    }
    return nullptr;
}

} // namespace

Logging::LogContext& StateManagerBase::Log() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("state");
    return context;
}

void StateManagerBase::AddWithParent(const Ptr<StateBase>& state, Weak<StateBase> parent) {
    state->m_Manager = this;
    state->m_Parent = std::move(parent);
    state->m_IsOrtho = state.Is<IOrthoState>();
    state->m_Setter = state.As<IRequireParameterBase>();
    m_States.push_back(state);
}

// Both states must already have their parents, since the shared root is worked out here once. The
// list never moves its entries, so the returned reference survives later additions.
TransitionEntry& StateManagerBase::AddTransition(const Weak<StateBase>& from, const Weak<StateBase>& to, int code,
                                                 TypeRef codeType) {
    TransitionEntry& entry = from->m_Transitions.emplace_front();
    entry.Code = code;
    entry.CodeType = codeType;
    entry.From = from;
    entry.To = to;
    entry.m_SharedRoot = GetSharedRoot(from, to);
    return entry;
}

void StateManagerBase::Start(const Value& argument) {
    // A hook may drop the last outside reference to the machine, which must outlast the call.
    const Ptr<StateManagerBase> keepAlive = this;
    // Throws if no state has been added.
    Enter(*m_States.at(0), nullptr, argument);
}

void StateManagerBase::Update() {
    Step(&StateBase::Update);
}

void StateManagerBase::LateUpdate() {
    Step(&StateBase::LateUpdate);
}

void StateManagerBase::Step(void (StateBase::*hook)()) {
    const Ptr<StateManagerBase> keepAlive = this;
    if (m_ActiveChild)
        m_ActiveChild->DoStep(hook);
}

void StateManagerBase::DispatchMessage(const Message& message) {
    if (m_Dispatching) {
        m_Messages.push_back(message);
        return;
    }
    const Ptr<StateManagerBase> keepAlive = this;
    m_Dispatching = true;
    try {
        DispatchOnce(message);
        while (ProcessDelayed()) {
        }
    } catch (...) {
        // Without this reset, a throwing hook would leave the machine queueing events forever.
        m_Messages.clear();
        m_Dispatching = false;
        throw;
    }
    m_Dispatching = false;
}

bool StateManagerBase::ProcessDelayed() {
    if (m_Messages.empty())
        return false;
    // Taken out of the queue before it is handled, since its hooks may queue more events.
    const Message message = std::move(m_Messages.front());
    m_Messages.pop_front();
    DispatchOnce(message);
    return true;
}

void StateManagerBase::DispatchOnce(const Message& message) {
    const TransitionEntry* entry = m_ActiveChild ? m_ActiveChild->DoDispatch(message.code, *message.codeType) : nullptr;
    if (!entry)
        return;
    entry->m_Action(message.argument);
    const StateBase* root = entry->m_SharedRoot.Get();
    // The slot is read after the action and before anything is finished, because finishing empties
    // it.
    if (StateBase* leaving = (root ? root->m_ActiveChild : m_ActiveChild).Get())
        leaving->DoFinish();
    Enter(*entry->To, root, message.argument);
    OnChanged(*entry);
}

// Goes down to the default leaf, then marks upwards. If B in A moves to C in A, whose default
// child is D, the path D, C is marked, and C starts before D. Marking must come first, or a parent
// entered on the way would pick its default child instead of the target.
void StateManagerBase::Enter(StateBase& target, const StateBase* root, const Value& argument) {
    StateBase* deepest = &target;
    while (deepest->m_Child)
        deepest = deepest->m_Child.Get();
    // The target is the shared root itself and has no default child: it is already active, so
    // nothing is started.
    if (deepest == root)
        return;
    StateBase& topmost = deepest->DoMark(root);
    topmost.DoSetParameter(argument);
    topmost.DoStart();
}

std::string StateManagerBase::Dump() const {
    return m_States.empty() ? "" : Dump(*m_States.front(), 0);
}

std::string StateManagerBase::Dump(const StateBase& state, int depth) const {
    std::string text = std::string(2 * depth, ' ') + "+ " + state.ToString() + "\n";
    // Children are found by their parent link, so orthogonal states are listed too, in the order
    // added.
    for (const Ptr<StateBase>& child : m_States) {
        if (child->m_Parent == &state)
            text += Dump(*child, depth + 1);
    }
    return text;
}

} // namespace Nivora::StateMachine
