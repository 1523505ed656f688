#pragma once

#include "framework/bt/runtime/BehaviourInstance.h"

namespace Nivora::BT {

class IComposite {
public:
    virtual ~IComposite() = default;
    virtual void SetChildren(const Params& ps) = 0;
};

/// A node with an ordered list of children. Its start fixes the run order and puts the children's conditionals in
/// use; each class runs and terminates the children itself.
class CompositeBase : public BehaviourInstanceBase, public IComposite {
public:
    ~CompositeBase() override;

    void SetChildren(const Params& ps) final;
    Instances GetChildren() const override { return m_Children; }
    void CallOnPrepare() override;

protected:
    void OnInitialize() override;
    void OnTerminate(State reason) override;
    void Reset() override;

    /// The child at a position in the run order, as an index of m_Children.
    std::size_t ChildAt(std::size_t position) const { return Has(SHUFFLED) ? m_Indices.at(position) : position; }
    [[gnu::always_inline]] BehaviourInstanceBase& GetCurrentActive() const {
        // The first child in the children's order is kept in the node's first line, and reached without a call.
        if (m_ActiveChild == 0 && !Has(SHUFFLED) && m_FirstChild) {
            return *m_FirstChild;
        }
        return ActiveAfterFirst();
    }
    /// Whether a position lies past the last child.
    bool IsPastLast(std::size_t position) const { return position >= m_ChildCount; }
    /// m_Children is not empty.
    bool HasChildren() const { return m_FirstChild != nullptr; }

    Instances m_Children;
    /// The run order, as indices of m_Children.
    std::vector<std::size_t> m_Indices;

    /// A child that a conditional stands for, which lies within the child, and so lives as long as m_Children holds it.
    struct Guard {
        std::size_t Child;
        ConditionalBase* Conditional;
        /// Its preemptive setting is bound or set: it may interrupt a later sibling.
        bool MayPreempt;
    };
    /// In the children's order.
    const std::vector<Guard>& Guards() const { return m_Guards; }
    /// Whether any guard may preempt.
    bool MayBePreempted() const { return Has(MAY_BE_PREEMPTED); }

    /// What a start and an end test, in the node's first line beside m_ActiveChild. The classes below keep theirs from
    /// FIRST_OWN_FLAG on.
    enum Flag : std::uint8_t {
        /// The run order may differ from the children's: it is put back only then.
        SHUFFLED = 1,
        MAY_BE_PREEMPTED = 2,
        HAS_GUARDS = 4,
        /// Its Randomize is bound or set.
        MAY_SHUFFLE = 8,
        FIRST_OWN_FLAG = 16,
    };
    bool Has(std::uint8_t flag) const { return (m_CompositeFlags & flag) != 0; }
    void SetFlag(std::uint8_t flag, bool on) {
        m_CompositeFlags = on ? m_CompositeFlags | flag : m_CompositeFlags & ~flag;
    }

private:
    /// The author's shuffle, for a composite whose Randomize is bound or set; none for one that never shuffles.
    struct Shuffling {
        ParameterBinding<bool> Randomize = "Randomize";
        ParameterBinding<std::vector<float>> Probability = "Probability";
    };

    std::vector<Guard> m_Guards;
    std::unique_ptr<Shuffling> m_Shuffling;
    /// m_Children's size, which a child's end reads when the composite goes on to the next.
    std::uint32_t m_ChildCount = 0;

    // Apart from the start and the end, which mostly have none of it to do.
    /// GetCurrentActive past the first child, or in a shuffled order.
    [[gnu::noinline]] BehaviourInstanceBase& ActiveAfterFirst() const;
    [[gnu::noinline]] void Shuffle();
    void Randomize(SharedRandom& random);
    void RandomizeByTable(SharedRandom& random, std::span<const float> weights);
    [[gnu::noinline]] void AcquirePreemptives();
    [[gnu::noinline]] void ReleasePreemptives();
};

// Every composite's start and end pass through these, which its class reaches without a call.

[[gnu::always_inline]] inline void CompositeBase::OnInitialize() {
    BehaviourInstanceBase::OnInitialize();
    m_ActiveChild = 0;
    if (Has(SHUFFLED) || (Has(MAY_SHUFFLE) && m_Shuffling->Randomize.Resolve(*this))) {
        Shuffle();
    }
    if (Has(HAS_GUARDS)) {
        AcquirePreemptives();
    }
}

inline void CompositeBase::OnTerminate(State reason) {
    if (Has(HAS_GUARDS)) {
        ReleasePreemptives();
    }
    BehaviourInstanceBase::OnTerminate(reason);
}

template <class T>
using Composite = BehaviourInstance<T, CompositeBase>;

/// Stands in for a node that is not understood; its first update is an error.
class Unknown final : public CompositeBase {};
class UnknownParam final : public ParamOf<Unknown, CompositeParam> {};

} // namespace Nivora::BT
