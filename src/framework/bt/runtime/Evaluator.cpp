#include "framework/bt/runtime/Evaluator.h"

#include "engine/core/ProcessReset.h"
#include "framework/bt/runtime/Decorator.h"
#include "framework/visualscripting/DerivingContext.h"

namespace Nivora::BT {
namespace {

const ProcessReset reset(&Evaluator::UnsetCurrent);

} // namespace

Evaluator::Evaluator(const Ptr<BehaviourTree>& tree, const Ptr<Blackboard>& blackboard, const Ptr<SharedRandom>& random,
                     const Ptr<Events>& events)
    : Evaluator(tree, tree->Root(), blackboard, random, events) {}

Evaluator::Evaluator(const Ptr<BehaviourTree>& tree, const Ptr<Context>& context)
    : Evaluator(tree, tree->Root(), context) {}

Evaluator::Evaluator(const Ptr<BehaviourTree>& tree, const Ptr<BehaviourParam>& param,
                     const Ptr<Blackboard>& blackboard, const Ptr<SharedRandom>& random, const Ptr<Events>& events)
    : Evaluator(tree, param, Make<Context>(blackboard, random, events)) {}

Evaluator::Evaluator(Ptr<BehaviourTree> tree, Ptr<BehaviourParam> param, const Ptr<Context>& context)
    : m_Tree(std::move(tree)), m_Param(std::move(param)) {
    SetContextHeld(context ? context : Make<Context>());
    FillWarm();
    SetCurrent();
    DeriveNodes();
    ScheduleRun(*m_Behaviour);
}

Evaluator::~Evaluator() {
    if (s_Working == this) {
        s_Working = nullptr;
        ParameterUser::SetTickContext(nullptr);
    }
}

// Both within the tick, which is their only caller.

[[gnu::always_inline]] inline void Evaluator::StartScheduled() {
    // Nodes that are scheduled during this pass stay for the next.
    ++m_Pass;
    for (BehaviourInstanceBase* node; (node = m_ScheduleRunning.First()) && node->m_ScheduledInPass != m_Pass;) {
        m_ScheduleRunning.RemoveFirst();
        if (node->m_DispatchingState != DispatchingState::Scheduled) {
            continue;
        }
        if (!(node->m_PlainHooks & BehaviourInstanceBase::WAITING_START)) {
            Run(*node);
            continue;
        }
        // Run and the waiting decorator's start, in place: the node, which has left the scheduled list, would join
        // the running list only to leave it as it waits. A tree that starts over at each tick starts its root so.
        node->m_DispatchingState = DispatchingState::None;
        if constexpr (IS_TRACING) {
            node->ReportInitialize();
        }
        node->m_State = State::Continue;
        static_cast<DecoratorBase*>(node)->RunDecoratorChild(true);
    }
}

[[gnu::always_inline]] inline void Evaluator::UpdateRunning() {
    // A successor that an update ends is still updated, and the nodes behind it wait for the next tick. A node that
    // an update starts is reached in this tick if the updated node was not the last.
    m_Running.LinkJoining();
    for (BehaviourInstanceBase* next = m_Running.First(); next;) {
        BehaviourInstanceBase& node = *next;
        m_Running.LinkJoining();
        next = m_Running.Next(node);
        if (!(node.m_PlainHooks & BehaviourInstanceBase::IDLE_UPDATE)) {
            NoteWarm(node);
            node.CallOnUpdate();
        }
    }
}

State Evaluator::TickHeld() {
    // The lines of what to ask for arrive beside the one of the fields below.
    __builtin_prefetch(&m_WarmCount);
    __builtin_prefetch(&m_WarmLines.front());
    __builtin_prefetch(&m_WarmLines.back());
    ++m_TickCount;
    if (m_LastState == State::Abort) {
        return State::Abort;
    }
    if (std::exchange(m_HasDropped, false)) {
        m_Dropped.clear();
    }
    SetCurrent();
    // The root, which a tree that starts over at each tick starts first, and the nodes that the last tick reached.
    __builtin_prefetch(m_Root);
    PrefetchWarm();
    StartScheduled();
    UpdateRunning();
    m_Running.LinkJoining();
    if (!m_Running.First() && !m_ScheduleRunning.First()) {
        // ScheduleRun, for a root that both lists are without.
        BehaviourInstanceBase& root = *m_Root;
        m_ScheduleRunning.AddToEmpty(root);
        root.m_DispatchingState = DispatchingState::Scheduled;
        root.m_ScheduledInPass = m_Pass;
    }
    m_LastState = m_Root->GetState();
    return m_LastState;
}

void Evaluator::Restart() {
    SetCurrent();
    Terminate(*m_Behaviour, State::Abort, false);
    StartOver(*m_Behaviour);
}

void Evaluator::Reset(const Ptr<Context>& newContext) {
    OnBeforeReset();
    FinishRunning();
    m_Behaviour->CallReset();
    OnAfterReset();
    if (newContext && newContext->Blackboard == GetBlackboard()) {
        GetBlackboard()->Clear();
    }
    SetContextHeld(newContext ? newContext : Make<Context>());
    StartOver(*m_Behaviour);
}

void Evaluator::Rewind() {
    OnBeforeReset();
    FinishRunning();
    m_Behaviour->CallReset();
    OnAfterReset();
    m_TickCount = 0;
    StartOver(*m_Behaviour);
}

void Evaluator::Reset(const Ptr<Blackboard>& newBlackboard, const Ptr<SharedRandom>& newRandom,
                      const Ptr<Events>& newEvents) {
    Reset(Make<Context>(newBlackboard ? newBlackboard : GetBlackboard(), newRandom ? newRandom : GetRandom(),
                        newEvents ? newEvents : GetEvents()));
}

void Evaluator::Jump(Ptr<BehaviourInstanceBase> instance) {
    const Ptr<Root> root = m_Behaviour.Cast<Root>();
    FinishRunning();
    root->CallReset();
    m_Dropped.push_back(root->SwapChild(instance));
    m_HasDropped = true;
    StartOver(*instance);
    // Waiting for its new child, so that the child's result becomes the tree's.
    root->m_State = State::Continue;
}

void Evaluator::ResetHard() {
    FinishRunning();
    m_ScheduleRunning.Clear();
    m_Running.Clear();
    m_Dropped.push_back(m_Behaviour);
    m_HasDropped = true;
    DeriveNodes();
}

void Evaluator::NoneWorking() {
    // With none working, Current is none too.
    (void)Current().operator->();
    Engine::Detail::ThrowAbsent();
}

std::size_t Evaluator::TickLines(std::span<const void*> out) const {
    const std::array<const void*, 5> lines{&m_LastState, &m_WarmCount, &m_WarmLines.front(), &m_WarmLines.back(),
                                           m_TickContext};
    std::size_t written = 0;
    for (const void* line : lines) {
        if (line && written < out.size()) {
            out[written++] = line;
        }
    }
    return written;
}

void Evaluator::SetCurrent() {
    s_Working = this;
    ParameterUser::SetTickContext(&m_TickContext);
    Context::Push(m_TickContext);
}

void Evaluator::ScheduleRun(BehaviourInstanceBase& instance) {
    m_ScheduleRunning.Add(instance);
    instance.m_DispatchingState = DispatchingState::Scheduled;
    instance.m_ScheduledInPass = m_Pass;
}

void Evaluator::Resume(BehaviourInstanceBase& instance) {
    if (!m_Running.Contains(instance)) {
        m_Running.Add(instance);
    }
}

void Evaluator::DeriveNodes() {
    DerivingContext::Begin();
    DerivingContext::Add(m_Tree.Get());
    m_Behaviour = m_Param->DeriveAndSetParam();
    m_Root = m_Behaviour.Get();
    DerivingContext::End();
}

void Evaluator::FinishRunning() {
    SetCurrent();
    m_Running.LinkJoining();
    for (BehaviourInstanceBase* next = m_Running.First(); next;) {
        Terminate(*std::exchange(next, m_Running.Next(*next)), State::Abort, false);
    }
    ++m_Pass;
    for (BehaviourInstanceBase* node; (node = m_ScheduleRunning.First()) && node->m_ScheduledInPass != m_Pass;) {
        m_ScheduleRunning.Remove(*node);
        if (node->m_Parent) {
            node->m_Parent->CallOnTerminateChild(*node, State::Abort);
        }
    }
}

void Evaluator::StartOver(BehaviourInstanceBase& first) {
    m_ScheduleRunning.Clear();
    m_Running.Clear();
    m_LastState = State::Invalid;
    ScheduleRun(first);
}

BehaviourTreeInstance::BehaviourTreeInstance(Ptr<BT::Evaluator> evaluator, Ptr<BehaviourTree> tree,
                                             const Ptr<BehaviourInstanceBase>& instance)
    : Tree(std::move(tree)), Evaluator(std::move(evaluator)),
      Instance(!instance && Evaluator ? Evaluator->Behaviour() : instance) {}

} // namespace Nivora::BT
