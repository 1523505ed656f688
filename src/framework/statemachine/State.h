#pragma once

#include "engine/core/Action.h"
#include "engine/core/Value.h"
#include "framework/core/Tuples.h"

#include <forward_list>

namespace Nivora::StateMachine {

class StateBase;
class StateManagerBase;
template <class TOwner>
class StateManager;

/// Marks a state that is active whenever its parent is, beside the parent's active child.
class IOrthoState {
public:
    virtual ~IOrthoState() = default;
};

class IRequireParameterBase {
public:
    virtual ~IRequireParameterBase() = default;
    virtual void AssignParameter(const Value& argument) = 0;
};

/// A second base for a state that takes the argument of the event that enters it. The parameter is set before Start;
/// an argument of another type gives the default. Several values travel as a tuple.
template <class... Items>
class IRequireParameter : public IRequireParameter<CTuple<Items...>> {
public:
    const auto& GetParameter1() const { return this->Parameter().Item1(); }
    const auto& GetParameter2() const { return this->Parameter().Item2(); }
    const auto& GetParameter3() const { return this->Parameter().Item3(); }
    const auto& GetParameter4() const { return this->Parameter().Item4(); }
};

template <class T>
class IRequireParameter<T> : public IRequireParameterBase {
public:
    const T& Parameter() const { return m_Parameter; }
    void SetParameter(T parameter) { m_Parameter = std::move(parameter); }
    void AssignParameter(const Value& argument) final { m_Parameter = argument.AsOr(T{}); }

private:
    T m_Parameter{};
};

/// An edge of the machine, owned by the state that it leaves.
class TransitionEntry {
public:
    /// What to run before any state is finished. The last one set wins.
    TransitionEntry& Action(Engine::Action<> callback);

    /// The same with the event's argument, or T's default if that is of another type.
    template <class T>
    TransitionEntry& Action(Engine::Action<T> callback) {
        m_Action = [callback](const Value& argument) { callback(argument.AsOr(T{})); };
        return *this;
    }

    int Code = 0;
    /// None matches an event of any enumeration.
    TypeRef CodeType;
    Weak<StateBase> From;
    Weak<StateBase> To;

private:
    friend class StateManagerBase;

    Engine::Action<Value> m_Action;
    /// The innermost state that stays active; none for a change at the top level.
    Weak<StateBase> m_SharedRoot;
};

/// A node of a state machine's tree. Of its children one is active at a time, at first the one that was added first.
class StateBase : public Object {
public:
    const Weak<StateManagerBase>& Manager() const { return m_Manager; }
    const Weak<StateBase>& Parent() const { return m_Parent; }
    const Weak<StateBase>& ActiveChild() const { return m_ActiveChild; }
    /// The active child, if any, then the orthogonal states.
    std::vector<Weak<StateBase>> GetActiveChildren() const;

    /// The first T among this state and the active ones below it, depth first.
    template <class T>
    Ptr<T> FindActive() {
        Ptr<T> found;
        VisitActive([&found](StateBase& state) { return static_cast<bool>(found = dynamic_cast<T*>(&state)); });
        return found;
    }

protected:
    /// Parents start before their children, and finish after them.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Finish() {}

    void AddChild(const Ptr<StateBase>& child);
    void AddOrthoState(const Ptr<StateBase>& state);

private:
    friend class StateManagerBase;

    /// Parents first, until `visit` returns true; whether it did.
    bool VisitActive(const std::function<bool(StateBase&)>& visit);
    const TransitionEntry* DoDispatch(int code, const TypeInfo& codeType) const;
    StateBase& DoMark(const StateBase* root);
    void DoSetParameter(const Value& argument);
    void DoStart();
    void DoStep(void (StateBase::*hook)());
    void DoFinish();
    /// Where the state is noted while it is active.
    Weak<StateBase>& Slot();
    StateBase* ActiveOrDefaultChild();

    Weak<StateManagerBase> m_Manager;
    Weak<StateBase> m_Parent;
    Weak<StateBase> m_Child;
    Weak<StateBase> m_ActiveChild;
    std::vector<Weak<StateBase>> m_OrthoStates;
    /// Newest first.
    std::forward_list<TransitionEntry> m_Transitions;
    Weak<IRequireParameterBase> m_Setter;
    bool m_IsOrtho = false;
    unsigned m_TimesFinished = 0;
};

template <class TOwner>
class OrthoState;

/// A state of a StateManager<TOwner>. Add a state to its machine before adding children to it.
template <class TOwner>
class State : public StateBase {
public:
    Weak<StateManager<TOwner>> Manager() const {
        return static_cast<StateManager<TOwner>*>(StateBase::Manager().Get());
    }
    Weak<State> Parent() const { return static_cast<State*>(StateBase::Parent().Get()); }
    Weak<TOwner> Owner() const { return Manager()->Owner(); }

    template <std::derived_from<State> T>
    Ptr<T> Add(Ptr<T> child = Make<T>()) {
        AddChild(child);
        return child;
    }

    template <std::derived_from<State> T = OrthoState<TOwner>>
    Ptr<T> AddOrtho() {
        Ptr<T> state = Make<T>();
        AddOrthoState(state);
        return state;
    }
};

/// An orthogonal region that only groups children.
template <class TOwner>
class OrthoState : public State<TOwner>, public IOrthoState {};

} // namespace Nivora::StateMachine
