#pragma once

#include "framework/bt/runtime/Decorator.h"

namespace Nivora::BT {

/// Runs one tree for one owner, a tick at a time. A tick visits only scheduled and running nodes, and allocates
/// nothing.
class alignas(64) Evaluator : public Object, public IDisposable {
public:
    /// Derives the nodes and schedules the root. Whatever is not given is made new.
    explicit Evaluator(const Ptr<BehaviourTree>& tree, const Ptr<Blackboard>& blackboard = nullptr,
                       const Ptr<SharedRandom>& random = nullptr, const Ptr<Events>& events = nullptr);
    Evaluator(const Ptr<BehaviourTree>& tree, const Ptr<Context>& context);
    /// From `param` in place of the tree's root.
    Evaluator(const Ptr<BehaviourTree>& tree, const Ptr<BehaviourParam>& param, const Ptr<Blackboard>& blackboard,
              const Ptr<SharedRandom>& random, const Ptr<Events>& events);
    Evaluator(Ptr<BehaviourTree> tree, Ptr<BehaviourParam> param, const Ptr<Context>& context);
    ~Evaluator() override;

    /// The root's state: Continue while the tree runs, its result in the tick that finishes it (the next starts it
    /// again), and Abort from an abort until Restart, Reset or Jump. The evaluator keeps itself alive meanwhile, since
    /// a node may make its owner let go of it.
    State Tick() {
        const Ptr<Evaluator> self = this;
        return TickHeld();
    }
    /// Tick, for a caller that keeps the evaluator alive until the tick returns, through an object that holds it and
    /// that no node can make let go of it.
    State TickHeld();
    /// Aborts the active nodes; the tree starts again in the next tick.
    void Restart();
    /// Restart that also resets every node and replaces the context. A blackboard that stays is emptied.
    void Reset(const Ptr<Context>& newContext);
    /// What is not given stays.
    void Reset(const Ptr<Blackboard>& newBlackboard, const Ptr<SharedRandom>& newRandom, const Ptr<Events>& newEvents);
    /// Makes `instance` the root's child, and starts it in the next tick.
    void Jump(Ptr<BehaviourInstanceBase> instance);
    /// Aborts, and derives a fresh set of nodes.
    void ResetHard();
    /// Ends the running nodes and resets every node, as Reset does, but keeps the context whole: an evaluator put
    /// aside this way starts from its first node again once it is given a context (SetContext) and ticked, as a new
    /// one over the same tree would.
    void Rewind();
    void Dispose() override { FinishRunning(); }

    const Ptr<BehaviourTree>& Tree() const { return m_Tree; }
    const Ptr<BehaviourInstanceBase>& Behaviour() const { return m_Behaviour; }
    int TickCount() const { return m_TickCount; }
    void SetTickCount(int count) { m_TickCount = count; }
    const Ptr<Context>& GetContext() const { return m_Context; }
    void SetContext(Ptr<Context> context) { SetContextHeld(std::move(context)); }
    // Through the context's plain pointer, which lies with what a tick reads; without a context, as `->` does.
    const Ptr<Blackboard>& GetBlackboard() const { return Held().Blackboard; }
    const Ptr<SharedRandom>& GetRandom() const { return Held().Random; }
    const Ptr<Events>& GetEvents() const { return Held().Events; }
    template <class T>
    T GetBlackboardValue(std::string_view path) const {
        return GetBlackboard()->Get<T>(path);
    }
    void TrackEvent(const Value& evt) { OnTrackEvent(evt); }

    /// The evaluator that last worked on its tree.
    static const Weak<Evaluator>& Current() {
        if (s_Current.Get() != s_Working) {
            s_Current = s_Working;
        }
        return s_Current;
    }
    /// Current, for the nodes' operations, which run on every node of every tick: it throws as Current's `->` does
    /// when there is none or it is gone, without testing the weak reference while there is one.
    static Evaluator& Working() {
        if (!s_Working) [[unlikely]] {
            NoneWorking();
        }
        return *s_Working;
    }
    /// Whether an evaluator has made itself current and is still there.
    static bool IsWorking() { return s_Working != nullptr; }
    /// For a node that reads these lines at the ends of chains of loads on every run, as the objects that it finds
    /// through the blackboard: the working evaluator's next ticks ask the memory for them as they begin, beside its
    /// nodes, while there is room. Nulls are left out. One call for all the lines of a run, which reads the working
    /// evaluator once. The lines are taken anew in one tick of WARM_LINES_EVERY and kept for the ticks between, in
    /// which this only reads the flag that says so.
    template <class... Lines>
    static void WarmNextTick(const Lines*... lines) {
        if (Evaluator* const working = s_Working; working && working->m_NotesWarmLines) {
            working->NoteWarmLines({static_cast<const void*>(lines)...});
        }
    }
    /// Writes, as many as fit, the addresses of its own lines and of its context's, which a tick reads before it asks
    /// for the nodes' (PrefetchWarm), and gives how many it wrote: for an owner that asks for them ahead of the tick,
    /// from a copy of its own. What they name may be gone by then, so that they are only to be prefetched.
    std::size_t TickLines(std::span<const void*> out) const;
    /// Its context becomes current too.
    void SetCurrent();
    static void UnsetCurrent() {
        s_Current = nullptr;
        s_Working = nullptr;
        ParameterUser::SetTickContext(nullptr);
    }
    /// The list of the nodes that the working evaluator updates, or none.
    static const BehaviourInstanceCollection* WorkingRunning() { return s_Working ? &s_Working->m_Running : nullptr; }

    // Behind the nodes' operations.
    void Run(BehaviourInstanceBase& instance);
    void ScheduleRun(BehaviourInstanceBase& instance);
    void Resume(BehaviourInstanceBase& instance);
    void Terminate(BehaviourInstanceBase& instance, State reason, bool forced);

protected:
    virtual void OnBeforeReset() {}
    virtual void OnAfterReset() {}
    virtual void OnInitializeBehaviour(const Ptr<BehaviourParam>&, BehaviourInstanceBase&) {}
    virtual void OnTerminateBehaviour(const Ptr<BehaviourParam>&, BehaviourInstanceBase&, State /*reason*/) {}
    virtual void OnTrackEvent(const Value& /*evt*/) {}

private:
    friend class BehaviourInstanceBase;

    /// What Working does when no evaluator works: Current's `->`, which throws. Apart and without return, so that the
    /// nodes' operations carry none of it and save nothing for it.
    [[noreturn, gnu::cold, gnu::noinline]] static void NoneWorking();
    void DeriveNodes();
    void StartScheduled();
    void UpdateRunning();
    void FinishRunning();
    void StartOver(BehaviourInstanceBase& first);
    const Context& Held() const { return m_TickContext ? *m_TickContext : *m_Context.operator->(); }
    /// m_Context, and the plain pointer to it that a tick reads.
    void SetContextHeld(Ptr<Context> context) {
        m_Context = std::move(context);
        m_TickContext = m_Context.Get();
    }

#ifdef NIVORA_BT_DEBUG
    static constexpr bool IS_TRACING = true;
#else
    static constexpr bool IS_TRACING = false;
#endif
    /// The evaluator that last made itself current while it lives: its destructor clears it. Trees take turns at
    /// every tick, so the weak reference that Current answers is made only when it is asked for.
    static inline Evaluator* s_Working = nullptr;
    static inline Weak<Evaluator> s_Current;

    // Apart from what a tick reads, on the object's first line with its reference count.
    Ptr<BehaviourTree> m_Tree;
    Ptr<BehaviourParam> m_Param;

    // What a tick and its nodes' operations read, on the object's second line: the root, the context and the lists'
    // ends. Only a node scheduled into a list that already holds nodes reads the joining node of the scheduled ones,
    // which lies on the next line.
    alignas(64) State m_LastState = State::Invalid;
    /// Whether m_Dropped holds any, so that a tick reads it only then.
    bool m_HasDropped = false;
    /// A scheduled node was scheduled in this pass or the one before, since every pass takes up all the others: the
    /// two differ also when it wraps.
    std::uint8_t m_Pass = 0;
    int m_TickCount = 0;
    /// m_Behaviour's node.
    BehaviourInstanceBase* m_Root = nullptr;
    /// m_Context's, which the nodes of a tick read through ParameterUser.
    Context* m_TickContext = nullptr;
    BehaviourInstanceCollection m_Running;
    BehaviourInstanceCollection m_ScheduleRunning;

    Ptr<BehaviourInstanceBase> m_Behaviour;
    Ptr<Context> m_Context;
    Instances m_Dropped; // until the next tick, since they may have been dropped from inside their own call

    /// The nodes that the last tick started or updated, the first of them up to the count it holds, and the lines
    /// that the nodes noted (WarmNextTick), which the next tick asks the memory for all at once as it begins: their
    /// misses then overlap, where the tick would meet them one after another along its way from node to node and from
    /// a node to what it reads. A tree mostly takes the same way at every tick, so that what the last one reached is
    /// what this one reads. An address gone meanwhile (Jump, ResetHard, a sub-tree replaced) is harmless, since a
    /// prefetch reads nothing; nothing is ever read through these lists. On lines of their own, which the tick asks
    /// for beside the one above.
    static constexpr std::size_t WARM_NODES = 7;
    static constexpr std::size_t WARM_LINES = 16;
    static constexpr int WARM_LINES_EVERY = 8;
    alignas(64) std::uint8_t m_WarmCount = 0;
    std::uint8_t m_WarmLineCount = 0;
    bool m_NotesWarmLines = false;
    std::array<const void*, WARM_NODES> m_Warm{};
    std::array<const void*, WARM_LINES> m_WarmLines{};

    /// Points the places that no tick has filled yet at the line that holds them, which a tick reads anyway.
    void FillWarm() {
        m_Warm.fill(&m_WarmCount);
        m_WarmLines.fill(&m_WarmCount);
    }
    /// Keeps a node that this tick reaches for the next tick's prefetch.
    [[gnu::always_inline]] void NoteWarm(const BehaviourInstanceBase& node) {
        if (m_WarmCount < WARM_NODES) {
            m_Warm[m_WarmCount++] = &node;
        }
    }
    [[gnu::always_inline]] void NoteWarmLines(std::initializer_list<const void*> lines) {
        std::size_t count = m_WarmLineCount;
        for (const void* line : lines) {
            if (line && count < WARM_LINES) {
                m_WarmLines[count++] = line;
            }
        }
        m_WarmLineCount = static_cast<std::uint8_t>(count);
    }
    /// Asks for the lines of the nodes that the last tick reached and for those noted, and starts the list of nodes
    /// anew, and that of the lines in one tick of WARM_LINES_EVERY.
    ///
    /// Every place is asked for, without a look at how many the last tick filled: those past the count hold what an
    /// earlier tick reached, mostly the same, or else the evaluator's own line (see FillWarm).
    [[gnu::always_inline]] void PrefetchWarm() {
        // The context, through which every node reaches the blackboard, lies at an address this line holds.
        __builtin_prefetch(m_TickContext);
        for (const void* node : m_Warm) {
            BehaviourInstanceBase::PrefetchLinesAt(node);
        }
        for (const void* line : m_WarmLines) {
            __builtin_prefetch(line);
        }
        m_WarmCount = 0;
        m_NotesWarmLines = m_TickCount % WARM_LINES_EVERY == 0;
        if (m_NotesWarmLines) {
            m_WarmLineCount = 0;
        }
    }
};

// Every node that waits for its children passes through this, within its start.
inline void BehaviourInstanceBase::Wait() {
    m_State = State::Continue;
    // A node joins the list of the nodes to update as it starts, and mostly waits before another joins after it. Only
    // that list is left: a list of scheduled nodes has none joining.
    if (m_List && !m_List->RemoveJoining(*this) && m_List == Evaluator::WorkingRunning()) {
        m_List->Remove(*this);
    }
}

// Every node of every tick passes through these two.

inline void Evaluator::Run(BehaviourInstanceBase& instance) {
    instance.m_DispatchingState = DispatchingState::None;
    m_Running.Join(instance);
    NoteWarm(instance);
    if constexpr (IS_TRACING) {
        instance.ReportInitialize();
    }
    instance.CallOnInitialize();
}

[[gnu::always_inline]] inline void Evaluator::Terminate(BehaviourInstanceBase& instance, State reason, bool forced) {
    if (forced) {
        instance.m_DispatchingState = DispatchingState::None;
    }
    // Up the parents that end as their child did, in place of their hooks, which would end them in turn.
    for (BehaviourInstanceBase* node = &instance; !node->IsTerminated();) {
        m_Running.Remove(*node);
        if (node->m_PlainHooks & BehaviourInstanceBase::STATE_END) {
            node->m_State = reason;
        } else if (node->m_PlainHooks & BehaviourInstanceBase::DECORATOR_END) {
            static_cast<DecoratorBase*>(node)->EndAsDecorator(reason);
        } else if ((node->m_PlainHooks & BehaviourInstanceBase::SERIAL_END) &&
                   !(node->m_CompositeFlags & BehaviourInstanceBase::SERIAL_BUSY)) {
            node->m_State = reason;
        } else {
            node->CallOnTerminate(reason);
        }
        if constexpr (IS_TRACING) {
            node->ReportTerminate(reason);
        }
        BehaviourInstanceBase* parent = node->m_Parent;
        if (!parent || forced) {
            return;
        }
        // An abort does not reach the hook: it aborts the parent too.
        if (reason != State::Abort && !(parent->m_PlainHooks & BehaviourInstanceBase::PASSES_CHILD_END)) {
            if (reason != State::Failure || !(parent->m_CompositeFlags & BehaviourInstanceBase::FAILS_WITH_CHILD)) {
                parent->OnTerminateChild(*node, reason);
                return;
            }
            // The parent's hook, in place: a failure ends it in turn.
            parent->m_CompositeFlags &= ~BehaviourInstanceBase::CHILD_IN_EXECUTE;
        }
        node = parent;
    }
}

inline void DecoratorBase::RunDecoratorChild(bool immediate) {
    // RunChild, in place.
    if (!m_FirstChild) {
        Terminate(State::Success);
    } else if (immediate) {
        Evaluator::Working().Run(*m_FirstChild);
    } else {
        Evaluator::Working().ScheduleRun(*m_FirstChild);
    }
}

/// One running tree, for inspection tools.
struct BehaviourTreeInstance {
    /// The node defaults to the evaluator's root.
    BehaviourTreeInstance(Ptr<BT::Evaluator> evaluator, Ptr<BehaviourTree> tree,
                          const Ptr<BehaviourInstanceBase>& instance = nullptr);

    const Ptr<BehaviourTree> Tree;
    const Ptr<BT::Evaluator> Evaluator;
    const Ptr<BehaviourInstanceBase> Instance;
};

class IBehaviourTreeInstanceProvider {
public:
    virtual ~IBehaviourTreeInstanceProvider() = default;
    virtual std::vector<BehaviourTreeInstance> GetInstances() const = 0;
};

} // namespace Nivora::BT
