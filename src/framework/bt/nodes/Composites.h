#pragma once

#include "framework/bt/runtime/Composite.h"

namespace Nivora::BT::FoundationBehaviours {

/// A composite that runs one child at a time. Each child after the first starts a tick later.
class SerialComposite : public CompositeBase {
public:
    /// Whether a class of serial composite leaves OnTerminate as it is. A class that overrides it privately counts as
    /// overriding it, since its override cannot be seen from here.
    template <class Node>
    static constexpr std::uint8_t SERIAL_PLAIN_HOOKS = requires {
        requires std::same_as<decltype(&Node::OnTerminate), void (SerialComposite::*)(State)>;
    } ? SERIAL_END : 0;

protected:
    void OnTerminate(State reason) override;
    void Reset() override;

    /// Runs the child at m_ActiveChild.
    void RunActive(bool immediate);
    /// Moves past the child that has ended; false if it was the last.
    bool Advance();

    /// The child at m_ActiveChild while it runs or waits to start, or null.
    BehaviourInstanceBase* InExecute() const { return Has(IN_EXECUTE) ? &GetCurrentActive() : nullptr; }

    /// The child at m_ActiveChild runs or waits to start.
    static constexpr std::uint8_t IN_EXECUTE = FIRST_OWN_FLAG;
    static_assert(SERIAL_BUSY == (IN_EXECUTE | HAS_GUARDS), "what the evaluator's end in place tests");
    static_assert(IN_EXECUTE == CHILD_IN_EXECUTE && FAILS_WITH_CHILD > IN_EXECUTE,
                  "what the evaluator's end in place clears");
};

template <std::derived_from<SerialComposite> Node>
constexpr std::uint8_t PlainHooksOf(Node* /*kind*/) {
    return SerialComposite::SERIAL_PLAIN_HOOKS<Node>;
}

/// Tries its children until one succeeds. Every tick, a preemptive conditional that is declared before the running
/// child may take over. It is in the running list for its whole run, also while its child waits, so that a tree whose
/// other nodes all wait does not start over. With no children it fails.
class Selector : public SerialComposite {
public:
    /// Whether a class of selector leaves OnUpdate as it is. A class that overrides it privately counts as overriding
    /// it, since its override cannot be seen from here.
    template <class Node>
    static constexpr std::uint8_t PLAIN_HOOKS =
        requires { requires std::same_as<decltype(&Node::OnUpdate), void (Selector::*)()>; } ? SELECTOR_UPDATE : 0;

protected:
    virtual void OnBeforeRunFirstChild() {}
    virtual void OnChildFailed(BehaviourInstanceBase&, State) { RunActive(false); }
    virtual void OnLastChildFailed(BehaviourInstanceBase&, State) { Terminate(State::Failure); }

    void OnInitialize() override;
    void OnUpdate() override;
    void OnTerminateChild(BehaviourInstanceBase& child, State reason) override;

private:
    std::optional<std::size_t> ChoosePreempt();
};

template <class Node>
    requires std::derived_from<Node, SerialComposite> && std::derived_from<Node, Selector>
constexpr std::uint8_t PlainHooksOf(Node* /*kind*/) {
    return Selector::PLAIN_HOOKS<Node> | SerialComposite::SERIAL_PLAIN_HOOKS<Node>;
}

template <class T>
using SelectorBase = BehaviourInstance<T, Selector>;

/// Runs its children until one fails. With no children it succeeds.
class Sequence final : public SerialComposite {
public:
    Sequence() { SetFlag(FAILS_WITH_CHILD, true); }

private:
    void OnInitialize() override;
    void OnTerminateChild(BehaviourInstanceBase& child, State reason) override;
};

VELK_ENUM(ParallelPolicy, RequireOne = 0, RequireAll = 1);

/// Runs all its children at once, until one ends as a RequireOne policy asks or all have ended.
class Parallel final : public CompositeBase {
    void OnInitialize() override;
    void OnTerminate(State reason) override;
    void OnTerminateChild(BehaviourInstanceBase& child, State reason) override;

    ParameterBinding<ParallelPolicy> m_SuccessPolicy = "SuccessPolicy";
    ParameterBinding<ParallelPolicy> m_FailurePolicy = "FailurePolicy";
    std::size_t m_Success = 0;
    std::size_t m_Failure = 0;
};

struct SelectorBaseParam : CompositeParam {};
struct SelectorParam final : ParamOf<Selector, SelectorBaseParam> {};
struct SequenceParam final : ParamOf<Sequence, CompositeParam> {};

struct ParallelParam final : ParamOf<Parallel, CompositeParam> {
    ParallelPolicy m_SuccessPolicy = ParallelPolicy::RequireOne;
    ParallelPolicy m_FailurePolicy = ParallelPolicy::RequireOne;
};

} // namespace Nivora::BT::FoundationBehaviours
