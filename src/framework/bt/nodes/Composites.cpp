#include "framework/bt/nodes/Composites.h"

#include "framework/bt/runtime/Conditional.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Nivora::BT::FoundationBehaviours {

VELK_REGISTER(SelectorParam) {
    RegisterOnceNested(
        type,
        {"基本/コンポジション/選択",
         "子ノードを1度に1つずつ実行し、最初に成功したところで停止します。全ての子ノードが失敗すると失敗を返します。"});
}

VELK_REGISTER(SequenceParam) {
    RegisterOnceNested(type, {"基本/コンポジション/順次実行",
                              "子ノードを1度に1つずつ実行します。いずれか1つの子ノードが失敗すると失敗を返します。"});
}

VELK_REGISTER(ParallelParam) {
    RegisterOnceNested(type, {"基本/コンポジション/並列実行", "子ノード同時に実行します"});
    VELK_SLOT(m_SuccessPolicy, "成功ポリシー");
    VELK_SLOT(m_FailurePolicy, "失敗ポリシー");
}

void SerialComposite::OnTerminate(State reason) {
    if (BehaviourInstanceBase* child = InExecute()) {
        SetFlag(IN_EXECUTE, false);
        child->ForceTerminate(reason);
    }
    CompositeBase::OnTerminate(reason);
}

void SerialComposite::Reset() {
    SetFlag(IN_EXECUTE, false);
    CompositeBase::Reset();
}

[[gnu::always_inline]] void SerialComposite::RunActive(bool immediate) {
    BehaviourInstanceBase& child = GetCurrentActive();
    SetFlag(IN_EXECUTE, true);
    // RunChild, in place.
    if (immediate) {
        Evaluator::Working().Run(child);
    } else {
        Evaluator::Working().ScheduleRun(child);
    }
}

bool SerialComposite::Advance() {
    SetFlag(IN_EXECUTE, false);
    return !IsPastLast(++m_ActiveChild);
}

void Selector::OnInitialize() {
    SerialComposite::OnInitialize();
    // Unlike a sequence it does not wait, even when no guard can preempt: it stays in the running list (see the class).
    OnBeforeRunFirstChild();
    if (!HasChildren()) {
        Terminate(State::Failure);
    } else {
        RunActive(true);
    }
}

void Selector::OnUpdate() {
    const std::optional<std::size_t> preempting = ChoosePreempt();
    if (!preempting) {
        return;
    }
    BehaviourInstanceBase& running = *InExecute();
    running.ForceTerminate(State::Abort);
    running.ReportDemote();
    m_ActiveChild = static_cast<std::uint32_t>(std::ranges::find(m_Indices, *preempting) - m_Indices.begin());
    GetCurrentActive().ReportPromote();
    RunActive(true);
}

void Selector::OnTerminateChild(BehaviourInstanceBase& child, State reason) {
    const bool hasMore = Advance();
    if (reason == State::Success) {
        // Terminate, in place.
        Evaluator::Working().Terminate(*this, State::Success, false);
    } else if (hasMore) {
        OnChildFailed(child, reason);
    } else {
        OnLastChildFailed(child, reason);
    }
}

std::optional<std::size_t> Selector::ChoosePreempt() {
    // Mostly none of the guards is preemptive, and the selector reads none of them.
    if (!MayBePreempted()) {
        return std::nullopt;
    }
    const std::size_t running = Has(IN_EXECUTE) ? ChildAt(m_ActiveChild) : 0;
    for (const Guard& guard : Guards()) {
        if (guard.Child >= running) {
            break;
        }
        if (guard.MayPreempt && guard.Conditional->PreemptiveCondition()) {
            return guard.Child;
        }
    }
    return std::nullopt;
}

void Sequence::OnInitialize() {
    SerialComposite::OnInitialize();
    Wait();
    if (!HasChildren()) {
        Terminate(State::Success);
    } else {
        RunActive(true);
    }
}

void Sequence::OnTerminateChild(BehaviourInstanceBase&, State reason) {
    // A failure ends the sequence without a look at how many children follow, which lies apart from its first line.
    if (reason == State::Success && Advance()) {
        RunActive(false);
    } else {
        SetFlag(IN_EXECUTE, false);
        // Terminate, in place: a sequence whose last child ends passes here. One whose child fails mostly does not, as
        // the evaluator ends it within its walk up the tree (FAILS_WITH_CHILD).
        Evaluator::Working().Terminate(*this, reason, false);
    }
}

void Parallel::OnInitialize() {
    CompositeBase::OnInitialize();
    m_Success = m_Failure = 0;
    Wait();
    for (std::size_t index = 0; index < m_Children.size() && !IsTerminated(); ++index) {
        RunChild(*m_Children[index], true);
    }
}

void Parallel::OnTerminate(State reason) {
    // Once every child has ended, there is none to stop.
    if (m_Success + m_Failure < m_Children.size()) {
        for (const Ptr<BehaviourInstanceBase>& child : m_Children) {
            child->ForceTerminate(reason);
        }
    }
    CompositeBase::OnTerminate(reason);
}

void Parallel::OnTerminateChild(BehaviourInstanceBase&, State reason) {
    const bool succeeded = reason == State::Success;
    ++(succeeded ? m_Success : m_Failure);
    if ((succeeded ? m_SuccessPolicy : m_FailurePolicy).Resolve(*this) == ParallelPolicy::RequireOne) {
        Terminate(reason);
    } else if (m_Success + m_Failure == m_Children.size()) {
        Terminate(m_Failure == 0 ? State::Success : State::Failure);
    }
}

} // namespace Nivora::BT::FoundationBehaviours
