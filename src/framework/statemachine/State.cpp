/*
 * Implements the tree side of the state machine: each operation handles one state and passes
 * itself on to the active child and the orthogonal states. The manager first has the path to a new
 * state marked, then sets parameters, then starts it, and later steps and finishes it. A state is
 * active by being noted in its parent's slot, or in the manager's at the top level, while
 * orthogonal states are reached through their parent's list.
 */
#include "framework/statemachine/State.h"

#include "framework/statemachine/StateManager.h"

namespace Nivora::StateMachine {

TransitionEntry& TransitionEntry::Action(Engine::Action<> callback) {
    m_Action = [callback](const Value&) { callback(); };
    return *this;
}

std::vector<Weak<StateBase>> StateBase::GetActiveChildren() const {
    std::vector<Weak<StateBase>> children = m_OrthoStates;
    if (m_ActiveChild)
        children.insert(children.begin(), m_ActiveChild);
    return children;
}

// The state needs its manager already, so it must be added to the machine before its children.
void StateBase::AddChild(const Ptr<StateBase>& child) {
    m_Manager->AddWithParent(child, this);
    if (!m_Child)
        m_Child = child;
}

void StateBase::AddOrthoState(const Ptr<StateBase>& state) {
    m_Manager->AddWithParent(state, this);
    m_OrthoStates.push_back(state);
}

bool StateBase::VisitActive(const std::function<bool(StateBase&)>& visit) {
    const auto visitBelow = [&](const Weak<StateBase>& state) { return state && state->VisitActive(visit); };
    return visit(*this) || visitBelow(m_ActiveChild) || std::ranges::any_of(m_OrthoStates, visitBelow);
}

// A state's own transitions are tried before those below it, which is what lets an outer state win
// over an inner one.
const TransitionEntry* StateBase::DoDispatch(int code, const TypeInfo& codeType) const {
    for (const TransitionEntry& entry : m_Transitions) {
        if (entry.Code == code && (!entry.CodeType || entry.CodeType.Get() == &codeType))
            return &entry;
    }
    if (const TransitionEntry* entry = m_ActiveChild ? m_ActiveChild->DoDispatch(code, codeType) : nullptr)
        return entry;
    for (const Weak<StateBase>& state : m_OrthoStates) {
        if (const TransitionEntry* entry = state->DoDispatch(code, codeType))
            return entry;
    }
    return nullptr;
}

Weak<StateBase>& StateBase::Slot() {
    return m_Parent ? m_Parent->m_ActiveChild : m_Manager->m_ActiveChild;
}

StateBase* StateBase::ActiveOrDefaultChild() {
    if (!m_ActiveChild)
        m_ActiveChild = m_Child;
    return m_ActiveChild.Get();
}

// Notes the path from this state up to just below `root`, and returns its topmost state. With root
// R above A above B, marking B notes B in A and A in R, and returns A. Without a root it climbs to
// the top level.
StateBase& StateBase::DoMark(const StateBase* root) {
    if (!m_IsOrtho)
        Slot() = this;
    return m_Parent && m_Parent.Get() != root ? m_Parent->DoMark(root) : *this;
}

void StateBase::DoSetParameter(const Value& argument) {
    if (m_Setter)
        m_Setter->AssignParameter(argument);
    // Also settles the default children, so the whole branch has its argument before the first
    // Start runs.
    if (StateBase* child = ActiveOrDefaultChild())
        child->DoSetParameter(argument);
    for (const Weak<StateBase>& state : m_OrthoStates)
        state->DoSetParameter(argument);
}

// The count of finishes, unlike a flag, also reveals a state that was left and entered again
// within a hook; the inner entry has then started the children.
void StateBase::DoStart() {
    // While the machine starts, events are not queued, so a hook can make this state leave before it is fully entered.
    const auto hasLeft = [this, before = m_TimesFinished] { return m_TimesFinished != before; };
    Start();
    if (StateBase* child = hasLeft() ? nullptr : ActiveOrDefaultChild())
        child->DoStart();
    for (const Weak<StateBase>& state : m_OrthoStates) {
        if (!hasLeft())
            state->DoStart();
    }
}

void StateBase::DoStep(void (StateBase::*hook)()) {
    (this->*hook)();
    // Read after the hook, which may have changed the child by dispatching an event.
    if (m_ActiveChild)
        m_ActiveChild->DoStep(hook);
    for (const Weak<StateBase>& state : m_OrthoStates)
        state->DoStep(hook);
}

void StateBase::DoFinish() {
    if (m_ActiveChild)
        m_ActiveChild->DoFinish();
    for (const Weak<StateBase>& state : m_OrthoStates)
        state->DoFinish();
    Finish();
    ++m_TimesFinished;
    // An orthogonal state clears its parent's slot too, but the active child, which finishes
    // first, has already emptied that.
    Slot() = nullptr;
}

} // namespace Nivora::StateMachine
