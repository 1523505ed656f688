/*
 * Builds a composite's child list and derives from it what a start needs: the run order, the
 * guards and the flags that let a start skip work. Preparing decides whether the node can shuffle
 * at all. A start then redraws the order and claims the guards' conditionals, which the end gives
 * up. While SHUFFLED is clear, m_Indices is in the children's order.
 */
#include "framework/bt/runtime/Composite.h"

#include "framework/bt/runtime/Conditional.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Nivora::BT {

VELK_REGISTER(UnknownParam) {
    RegisterOnceNested(type, {.Name = "基本/Unknown", .Hidden = true});
}

CompositeBase::~CompositeBase() {
    DisownAll(m_Children);
}

void CompositeBase::SetChildren(const Params& ps) {
    DisownAll(m_Children);
    m_Children = DeriveChildren(ps);
    m_FirstChild = m_Children.empty() ? nullptr : m_Children.front().Get();
    m_ChildCount = static_cast<std::uint32_t>(m_Children.size());
    m_Indices.resize(m_Children.size());
    std::iota(m_Indices.begin(), m_Indices.end(), 0);
    m_Guards.clear();
    bool mayBePreempted = false;
    for (std::size_t child = 0; child < m_Children.size(); ++child) {
        if (ConditionalBase* conditional = m_Children[child]->ResolveConditional()) {
            const bool mayPreempt = conditional->MayPreempt();
            // The index is the place in m_Children, not in the run order, so a shuffle leaves it
            // valid.
            m_Guards.push_back({child, conditional, mayPreempt});
            mayBePreempted = mayBePreempted || mayPreempt;
        }
    }
    SetFlag(MAY_BE_PREEMPTED, mayBePreempted);
    SetFlag(HAS_GUARDS, !m_Guards.empty());
    // UpdateRunning passes over a node with IDLE_UPDATE, so the flag must go once a guard may
    // preempt, or the selector's update would not run.
    if (m_PlainHooks & SELECTOR_UPDATE) {
        m_PlainHooks = mayBePreempted ? m_PlainHooks & ~IDLE_UPDATE : m_PlainHooks | IDLE_UPDATE;
    }
}

void CompositeBase::CallOnPrepare() {
    const Ptr<CompositeParam> param = CastCached<CompositeParam>(Param());
    // Prepared as a local first, so that a node whose Randomize is neither bound nor set allocates
    // no Shuffling.
    ParameterBinding<bool> randomize = "Randomize";
    randomize.Prepare(*this, param->m_Randomize);
    if (randomize.IsBound() || param->m_Randomize) {
        m_Shuffling = std::make_unique<Shuffling>(Shuffling{.Randomize = randomize});
        m_Shuffling->Probability.Prepare(*this, param->m_Probability);
    } else {
        m_Shuffling = nullptr;
    }
    SetFlag(MAY_SHUFFLE, m_Shuffling != nullptr);
}

void CompositeBase::Reset() {
    for (const Ptr<BehaviourInstanceBase>& child : m_Children) {
        child->CallReset();
    }
    BehaviourInstanceBase::Reset();
}

BehaviourInstanceBase& CompositeBase::ActiveAfterFirst() const {
    return *m_Children.at(ChildAt(m_ActiveChild));
}

void CompositeBase::Shuffle() {
    // Each draw starts from the children's order, so the previous shuffle does not influence it.
    // If Randomize has turned false, the plain order stays.
    if (Has(SHUFFLED)) {
        SetFlag(SHUFFLED, false);
        std::iota(m_Indices.begin(), m_Indices.end(), 0);
    }
    if (m_Shuffling && m_Shuffling->Randomize.Resolve(*this)) {
        SetFlag(SHUFFLED, true);
        SharedRandom& random = *Evaluator::Current()->GetRandom();
        // A table of another length is ignored as a whole, which also keeps weights[child] in
        // range.
        if (const std::vector<float>& weights = m_Shuffling->Probability.Resolve(*this);
            weights.size() == m_Children.size()) {
            RandomizeByTable(random, weights);
        } else {
            Randomize(random);
        }
    }
}

void CompositeBase::Randomize(SharedRandom& random) {
    // A Fisher-Yates shuffle from the back; with no child or one, nothing is drawn.
    for (int last = static_cast<int>(m_Indices.size()) - 1; last > 0; --last) {
        std::swap(m_Indices[last], m_Indices[random.Next(last + 1)]);
    }
}

void CompositeBase::RandomizeByTable(SharedRandom& random, std::span<const float> weights) {
    // The children that are not drawn yet stay behind `position`, in their order. Seeded trees rely on both draws.
    for (auto position = m_Indices.begin(); position != m_Indices.end(); ++position) {
        const auto addWeight = [&](float sum, std::size_t child) { return sum + weights[child]; };
        // With weights 1, 3, 0 and a draw of 0.5, the threshold is 2; the running sums are 1 and
        // 4, so child 1 goes first. Once only child 2 is left, the total is 0, no sum exceeds the
        // threshold, and the uniform pick decides.
        const double threshold = random.NextDouble() * std::accumulate(position, m_Indices.end(), 0.f, addWeight);
        const auto uniformPick = position + random.Next(static_cast<int>(m_Indices.end() - position));

        float sum = 0;
        const auto weightedPick = std::find_if(position, m_Indices.end(), [&](std::size_t child) {
            sum = addWeight(sum, child);
            return threshold < sum;
        });
        const auto pick = weightedPick != m_Indices.end() ? weightedPick : uniformPick;
        // Unlike a swap, this keeps the undrawn children in order: 0 1 2 with 2 picked becomes 2 0
        // 1.
        std::rotate(position, pick, pick + 1);
    }
}

void CompositeBase::AcquirePreemptives() {
    for (const Guard& guard : m_Guards) {
        guard.Conditional->AcquireConditional(true);
    }
}

void CompositeBase::ReleasePreemptives() {
    for (const Guard& guard : m_Guards) {
        guard.Conditional->ReleaseConditional(true);
    }
}

} // namespace Nivora::BT
