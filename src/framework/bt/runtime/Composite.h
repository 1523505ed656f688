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
    void SetChildren(const Params& ps) final;
    Instances GetChildren() const override { return m_Children; }
    void CallOnPrepare() override;

protected:
    void OnInitialize() override;
    void OnTerminate(State reason) override;
    void Reset() override;

    BehaviourInstanceBase& GetCurrentActive() const { return *m_Children.at(m_Indices.at(m_ActiveChild)); }

    Instances m_Children;
    /// The run order, as indices of m_Children.
    std::vector<std::size_t> m_Indices;
    /// A position in the run order.
    std::size_t m_ActiveChild = 0;

    /// A child that a conditional stands for, which lies within the child, and so lives as long as m_Children holds it.
    struct Guard {
        std::size_t Child;
        ConditionalBase* Conditional;
    };
    /// In the children's order.
    const std::vector<Guard>& Guards() const { return m_Guards; }

private:
    /// Whether the run order may differ from the children's: it is put back only then.
    bool m_IsShuffled = false;

    // Apart from the start and the end, which mostly have none of it to do.
    [[gnu::noinline]] void Shuffle();
    void Randomize(SharedRandom& random);
    void RandomizeByTable(SharedRandom& random, std::span<const float> weights);
    [[gnu::noinline]] void AcquirePreemptives();
    [[gnu::noinline]] void ReleasePreemptives();

    ParameterBinding<bool> m_Randomize = "Randomize";
    ParameterBinding<std::vector<float>> m_Probability = "Probability";
    std::vector<Guard> m_Guards;
};

template <class T>
using Composite = BehaviourInstance<T, CompositeBase>;

/// Stands in for a node that is not understood; its first update is an error.
class Unknown final : public CompositeBase {};
class UnknownParam final : public ParamOf<Unknown, CompositeParam> {};

} // namespace Nivora::BT
