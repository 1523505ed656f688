#pragma once

#include "framework/core/EnumConverter.h"
#include "framework/statemachine/State.h"

namespace Nivora::Logging {

class LogContext;

} // namespace Nivora::Logging

namespace Nivora::StateMachine {

/// A hierarchical state machine, which owns its states. Its owner builds it, starts it and steps it.
class StateManagerBase : public Object {
public:
    static Logging::LogContext& Log();

    /// Matches the event's number in any enumeration. For one event, an outer state's transition wins over an inner
    /// one's, and a newer over an older.
    template <class Event>
    TransitionEntry& Transition(const Weak<StateBase>& from, const Weak<StateBase>& to, Event event) {
        return AddTransition(from, to, EnumConvertion::EnumConverter::Convert(event), {});
    }

    /// Matches only this enumeration's event.
    template <class Event>
    TransitionEntry& StrictTransition(const Weak<StateBase>& from, const Weak<StateBase>& to, Event event) {
        return AddTransition(from, to, EnumConvertion::EnumConverter::Convert(event), TypeOf<Event>());
    }

    /// Enters the first state and its default descendants.
    void Start(const Value& argument = {});
    void Start(auto first, auto second, auto... rest) { Start(CTuple<>::Create(first, second, rest...)); }
    void Update();
    void LateUpdate();

    /// Takes the event's transition, if an active state has one. During a dispatch the event is queued, and handled
    /// before the outermost dispatch returns; if a hook throws, the queue is dropped.
    template <class Event>
    void Dispatch(Event event, const Value& argument = {}) {
        DispatchMessage({EnumConvertion::EnumConverter::Convert(event), TypeOf<Event>(), argument});
    }
    template <class Event>
    void Dispatch(Event event, auto first, auto second, auto... rest) {
        Dispatch(event, CTuple<>::Create(first, second, rest...));
    }
    /// Handles the first queued event; false if there is none.
    bool ProcessDelayed();

    /// The active top-level state; none before Start.
    const Weak<StateBase>& ActiveChild() const { return m_ActiveChild; }

    template <class T>
    Ptr<T> FindActive() const {
        return m_ActiveChild ? m_ActiveChild->FindActive<T>() : nullptr;
    }

    /// Calls back with every active state that is a T, parents first.
    template <class T>
    void Apply(const auto& callback) const {
        if (!m_ActiveChild)
            return;
        m_ActiveChild->VisitActive([&callback](StateBase& state) {
            if (T* match = dynamic_cast<T*>(&state))
                callback(*match);
            return false;
        });
    }

    /// The first state and its descendants, as an indented list.
    std::string Dump() const;

    /// Raised after each transition.
    Action<TransitionEntry> OnChanged;

protected:
    void AddWithParent(const Ptr<StateBase>& state, Weak<StateBase> parent);

private:
    friend class StateBase;

    struct Message {
        int code;
        TypeRef codeType;
        Value argument;
    };

    TransitionEntry& AddTransition(const Weak<StateBase>& from, const Weak<StateBase>& to, int code, TypeRef codeType);
    void DispatchMessage(const Message& message);
    void DispatchOnce(const Message& message);
    void Enter(StateBase& target, const StateBase* root, const Value& argument);
    void Step(void (StateBase::*hook)());
    std::string Dump(const StateBase& state, int depth) const;

    /// In the order added.
    std::vector<Ptr<StateBase>> m_States;
    Weak<StateBase> m_ActiveChild;
    std::deque<Message> m_Messages;
    bool m_Dispatching = false;
};

template <class TOwner>
class StateManager : public StateManagerBase {
public:
    /// The machine grows as needed, whatever the capacity.
    explicit StateManager(Weak<TOwner> owner, int /*capacity*/ = 0) : m_Owner(std::move(owner)) {}

    const Weak<TOwner>& Owner() const { return m_Owner; }
    Weak<State<TOwner>> ActiveChild() const { return StateManagerBase::ActiveChild().template As<State<TOwner>>(); }

    /// Adds a top-level state. The first is the initial one.
    template <std::derived_from<State<TOwner>> T>
    Ptr<T> Add(Ptr<T> state = Make<T>()) {
        AddWithParent(state, nullptr);
        return state;
    }

private:
    Weak<TOwner> m_Owner;
};

} // namespace Nivora::StateMachine
