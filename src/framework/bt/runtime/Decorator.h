#pragma once

#include "framework/bt/runtime/BehaviourInstance.h"

namespace Nivora::BT {

class WaitingDecorator;

class IDecorator {
public:
    virtual ~IDecorator() = default;
    virtual void SetChild(const Ptr<BehaviourParam>& param) = 0;
};

/// A node with one child, whose result it passes on unless it says otherwise. Each class starts the child itself.
class DecoratorBase : public BehaviourInstanceBase, public IDecorator {
public:
    ~DecoratorBase() override;

    void SetChild(const Ptr<BehaviourParam>& param) final { ReplaceChild(DeriveChild(param)); }
    Instances GetChildren() const override { return m_Child ? Instances{m_Child} : Instances{}; }

    /// Which of the hooks below a class of decorator leaves as they are. A class that overrides one privately counts as
    /// overriding it, since its override cannot be seen from here.
    template <class Node>
    static constexpr std::uint8_t PLAIN_HOOKS =
        (requires {
            requires std::same_as<decltype(&Node::OnTerminate), void (DecoratorBase::*)(State)>;
        } ? DECORATOR_END : 0) | (requires {
            requires std::same_as<decltype(&Node::OnTerminateChild),
                                  void (DecoratorBase::*)(BehaviourInstanceBase&, State)>;
        } ? PASSES_CHILD_END : 0) | (requires {
            requires std::same_as<decltype(&Node::OnInitialize), void (WaitingDecorator::*)()>;
        } ? WAITING_START : 0);

protected:
    void OnTerminate(State reason) override { EndAsDecorator(reason); }
    void OnTerminateChild(BehaviourInstanceBase&, State reason) override { Terminate(reason); }
    void Reset() override;

    /// Without a child the decorator succeeds. Every decorator starts its child through this, which its class reaches
    /// without a call (see Evaluator.h).
    inline void RunDecoratorChild(bool immediate);
    /// Returns the old child, disowned.
    Ptr<BehaviourInstanceBase> ReplaceChild(Ptr<BehaviourInstanceBase> child) {
        if (m_Child && m_Child != child) {
            Disown(*m_Child);
        }
        m_FirstChild = child.Get();
        return std::exchange(m_Child, std::move(child));
    }

    Ptr<BehaviourInstanceBase> m_Child;

private:
    friend class Evaluator;

    void EndAsDecorator(State reason) {
        // Mostly the child has just ended and told this node, and there is nothing to stop: that path calls nothing.
        if (BehaviourInstanceBase* child = m_FirstChild;
            child && (child->GetDispatchingState() != DispatchingState::None || !child->IsTerminated())) {
            EndWithChild(reason);
        } else {
            BehaviourInstanceBase::OnTerminate(reason);
        }
    }
    /// OnTerminate for a child that runs or waits to start: it is stopped first.
    [[gnu::noinline]] void EndWithChild(State reason);
};

template <std::derived_from<DecoratorBase> Node>
constexpr std::uint8_t PlainHooksOf(Node* /*kind*/) {
    return DecoratorBase::PLAIN_HOOKS<Node>;
}

template <class T>
using Decorator = BehaviourInstance<T, DecoratorBase>;

/// A decorator that starts its child at once and has nothing to do until it ends.
class WaitingDecorator : public DecoratorBase {
protected:
    void OnInitialize() override;

private:
    // For PLAIN_HOOKS, which tells a class that keeps this start.
    friend class DecoratorBase;
};

class Root final : public WaitingDecorator {
public:
    ConditionalBase* ResolveConditional() override { return m_Child ? m_Child->ResolveConditional() : nullptr; }
    /// Returns the old child, which is not terminated.
    Ptr<BehaviourInstanceBase> SwapChild(const Ptr<BehaviourInstanceBase>& instance);
};

class RootParam final : public ParamOf<Root, DecoratorParam> {
public:
    Ptr<ConditionalParam> ResolveConditional() override { return m_Child ? m_Child->ResolveConditional() : nullptr; }
    bool IsRoot() const override { return true; }
};

} // namespace Nivora::BT
