#pragma once

#include "framework/bt/runtime/BehaviourInstance.h"

namespace Nivora::BT {

class IDecorator {
public:
    virtual ~IDecorator() = default;
    virtual void SetChild(const Ptr<BehaviourParam>& param) = 0;
};

/// A node with one child, whose result it passes on unless it says otherwise. Each class starts the child itself.
class DecoratorBase : public BehaviourInstanceBase, public IDecorator {
public:
    void SetChild(const Ptr<BehaviourParam>& param) final { m_Child = DeriveChild(param); }
    Instances GetChildren() const override { return m_Child ? Instances{m_Child} : Instances{}; }

protected:
    void OnTerminate(State reason) override;
    void OnTerminateChild(BehaviourInstanceBase&, State reason) override { Terminate(reason); }
    void Reset() override;

    /// Without a child the decorator succeeds.
    void RunDecoratorChild(bool immediate);

    Ptr<BehaviourInstanceBase> m_Child;

private:
    /// OnTerminate for a child that runs or waits to start: it is stopped first.
    [[gnu::noinline]] void EndWithChild(State reason);
};

template <class T>
using Decorator = BehaviourInstance<T, DecoratorBase>;

/// A decorator that starts its child at once and has nothing to do until it ends.
class WaitingDecorator : public DecoratorBase {
protected:
    void OnInitialize() override;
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
