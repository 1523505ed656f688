#pragma once

#include "engine/core/CachedCast.h"
#include "framework/bt/asset/BehaviourTree.h"

namespace Nivora::BT {

// A byte each, so that they lie beside the object's start.
VELK_ENUM_OF(State, std::uint8_t, Invalid = 0, Initialized = 1, Failure = 2, Success = 3, Continue = 4, Abort = 5);
VELK_ENUM_OF(DispatchingState, std::uint8_t, None = 0, Scheduled = 1);

class BehaviourInstanceCollection;
class ConditionalBase;
class Evaluator;

using Instances = std::vector<Ptr<BehaviourInstanceBase>>;

/// One node of a running tree. Its parent owns it, and it is reused for every run. A node holds no evaluator: its
/// operations act on the current one, which must be its own.
///
/// OnInitialize calls the base and then runs a child, waits, terminates, or stays in the running list to get
/// OnUpdate every tick. OnTerminate force-terminates the active children and never tells the parent.
///
/// Each node starts a cache line, so that what a start and an end read of it lies in that one line.
class alignas(64) BehaviourInstanceBase : public ParameterUser {
public:
    BehaviourInstanceBase();
    ~BehaviourInstanceBase() override;

    State GetState() const { return m_State; }
    /// True also for a node that has not started.
    bool IsTerminated() const { return m_State != State::Initialized && m_State != State::Continue; }
    DispatchingState GetDispatchingState() const { return m_DispatchingState; }

    /// None for the node that cuts off a looped sub-tree.
    const Ptr<BehaviourParam>& Param() const { return m_Param; }
    void SetParam(Ptr<BehaviourParam> param) { m_Param = std::move(param); }
    Weak<BehaviourInstanceBase> Parent() const { return m_Parent; }
    virtual Instances GetChildren() const { return {}; }
    /// The conditional that stands for this node when a selector checks for preemption, or null.
    virtual ConditionalBase* ResolveConditional() { return nullptr; }
    static const Ptr<BehaviourTree>& RootTree();

    Ptr<Blackboard> GetBlackboard() const final;
    const ParameterHolder& GetParameterHolder() const final { return *m_Param; }

    /// Ends the node and tells its parent.
    void Terminate(State reason);
    /// Ends the node, or cancels its scheduled start, without telling its parent.
    void ForceTerminate(State reason) {
        m_DispatchingState = DispatchingState::None;
        if (!IsTerminated()) {
            ForceTerminateActive(reason);
        }
    }

    // How the evaluator and parents reach the hooks.
    virtual void CallOnPrepare() {}
    void CallOnInitialize() { OnInitialize(); }
    void CallOnUpdate() { OnUpdate(); }
    void CallOnTerminate(State reason) { OnTerminate(reason); }
    /// An abort does not reach the hook: it aborts this node too.
    void CallOnTerminateChild(BehaviourInstanceBase& child, State reason) {
        if (reason == State::Abort) {
            Terminate(State::Abort);
        } else {
            OnTerminateChild(child, reason);
        }
    }
    void CallReset() { Reset(); }

    /// The hooks that a node's class leaves as its kind defines them, which the evaluator then runs in place of a
    /// call: learned from the class when its parameter makes the node (see ElementMade).
    enum PlainHook : std::uint8_t {
        /// OnTerminate only keeps the reason.
        STATE_END = 1,
        /// OnTerminate is the decorator's.
        DECORATOR_END = 2,
        /// OnTerminateChild ends the node with its child's reason.
        PASSES_CHILD_END = 4,
        /// A task's InitializeTask does nothing.
        PLAIN_TASK_START = 8,
        /// OnUpdate is the selector's, which does nothing while none of its guards may preempt.
        SELECTOR_UPDATE = 16,
        /// Not of the class but of the node, which sets it: its OnUpdate does nothing, and the evaluator keeps it
        /// running without the call.
        IDLE_UPDATE = 32,
        /// OnInitialize is the waiting decorator's: the node waits and starts its child at once.
        WAITING_START = 64,
        /// OnTerminate is the serial composite's, which only keeps the reason while the node's composite flags hold
        /// none of SERIAL_BUSY: it runs no child and has no guards.
        SERIAL_END = 128,
    };
    static constexpr std::uint8_t SERIAL_BUSY = 4 | 16;
    /// In a composite's flags: its child runs or waits to start (see SerialComposite).
    static constexpr std::uint8_t CHILD_IN_EXECUTE = 16;
    /// In a composite's flags, of a class whose OnTerminateChild, at a child's failure, only clears CHILD_IN_EXECUTE
    /// and ends the node with that failure, as a sequence does: the evaluator then goes on up in place of the call.
    static constexpr std::uint8_t FAILS_WITH_CHILD = 32;
    std::uint8_t PlainHooks() const { return m_PlainHooks; }
    void SetPlainHooks(std::uint8_t hooks) { m_PlainHooks = hooks; }

    // For tracing tools. The evaluator reports starts and ends in builds with NIVORA_BT_DEBUG.
    void ReportInitialize();
    void ReportTerminate(State reason);
    void ReportPromote() {}
    void ReportDemote() {}
    void TrackEvent(const Value&) {}
    float GetActiveValue(const Evaluator&) const { return 0; }
    float GetPromoteValue() const { return 0; }
    float GetDemoteValue() const { return 0; }

protected:
    /// Outside a tick, or through a child blackboard.
    Blackboard* PeekOtherBlackboard(Ptr<Blackboard>& keep) const final;
    const KeyPrefix& Prefix() const final { return m_KeyPrefix; }

    virtual void OnInitialize() { m_State = State::Initialized; }
    virtual void OnUpdate();
    virtual void OnTerminate(State reason) { m_State = reason; }
    /// The reason is Success or Failure.
    virtual void OnTerminateChild(BehaviourInstanceBase& /*child*/, State /*reason*/) {}
    virtual void Reset();

    /// Starts the child inside this call, or else in the next tick.
    void RunChild(BehaviourInstanceBase& child, bool immediate);
    /// No updates until Resume: the node leaves the running list of its evaluator.
    void Wait();
    void Resume();

    /// None for none.
    Ptr<BehaviourInstanceBase> DeriveChild(const Ptr<BehaviourParam>& param);
    /// Missing entries are skipped.
    Instances DeriveChildren(const Params& params);
    void Adopt(BehaviourInstanceBase& child) { child.m_Parent = this; }
    /// For a node that lets go of a child which may outlive it: the child's end no longer reaches this node. Every node
    /// that holds children disowns them as it goes and as it replaces them.
    void Disown(BehaviourInstanceBase& child) {
        if (child.m_Parent == this) {
            child.m_Parent = nullptr;
        }
    }
    void DisownAll(const Instances& children) {
        for (const Ptr<BehaviourInstanceBase>& child : children) {
            Disown(*child);
        }
    }

private:
    friend class BehaviourInstanceCollection;
    friend class CompositeBase;
    friend class DecoratorBase;
    friend class Evaluator;

    void ForceTerminateActive(State reason);

    /// The lines of the node at `node` that its start and end read first, its own and the first past the base's, for
    /// an evaluator that asks for a tick's nodes ahead of it: from an address, which may be that of a node gone
    /// meanwhile, since a prefetch reads nothing.
    static void PrefetchLinesAt(const void* node) {
        const char* const lines = static_cast<const char*>(node);
        __builtin_prefetch(lines);
        __builtin_prefetch(lines + 2 * LINE);
    }
    static constexpr std::size_t LINE = 64;

    // What a start, an end and an update read, in the object's first line with its class and the tick blackboard
    // flag.
    State m_State = State::Invalid;
    DispatchingState m_DispatchingState = DispatchingState::None;
    std::uint8_t m_PlainHooks = 0;
    /// The evaluator's pass, which it compares only with the one just before (see Evaluator::StartScheduled).
    std::uint8_t m_ScheduledInPass = 0;
    /// A composite's flags (see CompositeBase), which its start and end read beside its position below.
    std::uint8_t m_CompositeFlags = 0;

protected:
    /// A composite's position in its run order, here for the same reason: the other kinds leave it be.
    std::uint32_t m_ActiveChild = 0;

private:
    // A node leaves its list before either of them is freed.
    BehaviourInstanceCollection* m_List = nullptr;
    /// The parent owns this node, and disowns it as it goes if others still hold it: this never dangles.
    BehaviourInstanceBase* m_Parent = nullptr;
    /// A decorator's child, or a composite's first, which it starts and ends beside the fields above: each keeps it
    /// as it sets its children.
    BehaviourInstanceBase* m_FirstChild = nullptr;
    // Both null while the node is in no list, or is still joining one. The evaluator reads the next of every node
    // that it updates.
    BehaviourInstanceBase* m_Next = nullptr;
    BehaviourInstanceBase* m_Previous = nullptr;

    KeyPrefix m_KeyPrefix;
    Ptr<BehaviourParam> m_Param;
    Ptr<BlackboardResolver> m_BlackboardResolver;
};

/// No plain hooks, for a kind of node that defines none: each kind that does provides a more constrained overload.
template <class Node>
constexpr std::uint8_t PlainHooksOf(Node* /*kind*/) {
    return 0;
}

/// For ParamOf.
template <std::derived_from<BehaviourInstanceBase> Node>
void ElementMade(Node& node) {
    node.SetPlainHooks(PlainHooksOf(static_cast<Node*>(nullptr)));
}

/// Ptr::Cast for the building of nodes, which asks it of the same few classes for every node of every evaluator: the
/// answer is remembered per class, as Engine::CachedCast does.
template <class U, class T>
Ptr<U> CastCached(const Ptr<T>& from) {
    U* const cast = Engine::CachedCast<U>(from.Get());
    if (from && !cast) {
        Engine::Detail::ThrowInvalidCast(*from.GetObject(), typeid(U));
    }
    return Ptr<U>(from.GetObject(), cast);
}

/// Gives a kind of node its parameter as a T.
template <class T, class Kind = BehaviourInstanceBase>
class BehaviourInstance : public Kind {
    /// A T that is a parameter class is reached from the parameter that the node keeps; one that is a set of settings
    /// that parameters have is cast once, at preparation.
    static constexpr bool IS_PARAM_CLASS = std::derived_from<T, BehaviourParam>;

public:
    /// The parameter that the node keeps, as a T, for the length of a call: its preparation checked that it is one. A
    /// parameter class takes the node no handle of its own, so that the class's own members start a line earlier.
    T* GetParam() const {
        if constexpr (IS_PARAM_CLASS) {
            return static_cast<T*>(this->Param().Get());
        } else {
            return m_Settings;
        }
    }

    void CallOnPrepare() final {
        const Ptr<T> param = CastCached<T>(this->Param());
        if constexpr (!IS_PARAM_CLASS) {
            m_Settings = param.Get();
        }
        Kind::CallOnPrepare();
        OnPrepare(*param);
    }

protected:
    /// Once, before the node's children exist: the place to prepare its bindings.
    virtual void OnPrepare(const T& /*param*/) {}

private:
    struct None {};
    /// The parameter as its settings, which the parameter that the node keeps holds.
    [[no_unique_address]] std::conditional_t<IS_PARAM_CLASS, None, T*> m_Settings{};
};

/// A list linked through the nodes themselves. A node is in at most one, so adding it takes it out of any other.
///
/// A node that starts joins the running list at once but is linked only when another node joins after it, or the list
/// is walked: most nodes wait for their children or end within their start, and those are never linked at all.
class BehaviourInstanceCollection {
public:
    BehaviourInstanceCollection() = default;
    BehaviourInstanceCollection(const BehaviourInstanceCollection&) = delete;
    ~BehaviourInstanceCollection() { Clear(); }

    /// Neither counts a node that is still joining: LinkJoining first.
    BehaviourInstanceBase* First() const { return m_First; }
    BehaviourInstanceBase* Last() const { return m_Last; }
    bool Contains(const BehaviourInstanceBase& instance) const { return instance.m_List == this; }
    /// Null after the last, and for a node that has left or is still joining.
    BehaviourInstanceBase* Next(const BehaviourInstanceBase& instance) const {
        return Contains(instance) ? instance.m_Next : nullptr;
    }

    void Add(BehaviourInstanceBase& instance) {
        Take(instance);
        Link(instance);
    }

    /// Adds a node that is starting, in its place.
    void Join(BehaviourInstanceBase& instance) {
        Take(instance);
        m_Joining = &instance;
    }
    /// Links the node that is still joining, so that First and Next reach it.
    void LinkJoining() {
        if (BehaviourInstanceBase* joining = std::exchange(m_Joining, nullptr)) {
            Link(*joining);
        }
    }

    /// Remove, for the node that is still joining, as a node that waits within its start is: false for any other.
    bool RemoveJoining(BehaviourInstanceBase& instance) {
        if (&instance != m_Joining) {
            return false;
        }
        m_Joining = nullptr;
        instance.m_List = nullptr;
        return true;
    }

    bool Remove(BehaviourInstanceBase& instance) {
        if (!Contains(instance)) {
            return false;
        }
        instance.m_List = nullptr;
        if (&instance == m_Joining) {
            m_Joining = nullptr;
            return true;
        }
        (instance.m_Previous ? instance.m_Previous->m_Next : m_First) = instance.m_Next;
        (instance.m_Next ? instance.m_Next->m_Previous : m_Last) = instance.m_Previous;
        instance.m_Next = nullptr;
        instance.m_Previous = nullptr;
        return true;
    }

    // Add and Remove where the evaluator knows more, for the start of every tree that starts over at each tick.

    // Neither reads or writes the links of a node that is alone in the list, which are null: a tree that starts over
    // at each tick touches only the first line of its root.

    /// Add, for a node that is in no list, to a list that is empty and in which no node is joining.
    void AddToEmpty(BehaviourInstanceBase& instance) {
        instance.m_List = this;
        m_First = m_Last = &instance;
    }
    /// Remove, for the first node of a list in which no node is joining.
    BehaviourInstanceBase& RemoveFirst() {
        BehaviourInstanceBase& first = *m_First;
        if (&first == m_Last) {
            m_First = m_Last = nullptr;
        } else {
            m_First = first.m_Next;
            m_First->m_Previous = nullptr;
            first.m_Next = nullptr;
        }
        first.m_List = nullptr;
        return first;
    }

    void Clear() {
        LinkJoining();
        while (m_First) {
            Remove(*m_First);
        }
    }

private:
    /// Into this list and out of any other; a node that is joining goes before it.
    void Take(BehaviourInstanceBase& instance) {
        if (instance.m_List) {
            instance.m_List->Remove(instance);
        }
        LinkJoining();
        instance.m_List = this;
    }

    void Link(BehaviourInstanceBase& instance) {
        instance.m_Previous = m_Last;
        (m_Last ? m_Last->m_Next : m_First) = &instance;
        m_Last = &instance;
    }

    // The last, so that a list whose joining node is not read on every tick can leave it on the owner's next line.
    BehaviourInstanceBase* m_First = nullptr;
    BehaviourInstanceBase* m_Last = nullptr;
    BehaviourInstanceBase* m_Joining = nullptr;
};

} // namespace Nivora::BT
