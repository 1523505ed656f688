#pragma once

#include "framework/bt/runtime/Composite.h"
#include "framework/bt/runtime/Decorator.h"

namespace Nivora::BT {

/// A decorator that runs its child only if a condition holds. An abortable one checks again every tick; a preemptive
/// one lets its selector interrupt a later sibling.
class ConditionalBase : public DecoratorBase {
public:
    /// The condition, turned around if the node says so.
    bool GetFinalCondition();
    bool PreemptiveCondition() { return m_Preemptive.Resolve(*this) && GetFinalCondition(); }
    /// Whether PreemptiveCondition can ever hold: its setting is bound to a key or set. Known once it is prepared.
    bool MayPreempt() { return m_Preemptive.IsBound() || m_Preemptive.Resolve(*this); }

    /// The condition is in use while its parent or the node itself runs.
    void AcquireConditional(bool fromParent);
    void ReleaseConditional(bool fromParent);

    ConditionalBase* ResolveConditional() override { return this; }
    void CallOnPrepare() override;

protected:
    virtual bool OwnCondition() = 0;
    /// Once for each period of use: the place to start and stop watching what the condition depends on.
    virtual void OnInitializeCondition() {}
    virtual void OnTerminateCondition() {}

    void OnInitialize() override;
    void OnUpdate() override;
    void OnTerminate(State reason) override;
    void Reset() override;

private:
    bool IsInUse() const { return m_UsedByParent || m_UsedBySelf; }

    ParameterBinding<bool> m_Abortable = "Abortable";
    ParameterBinding<bool> m_Preemptive = "Preemptive";
    ParameterBinding<bool> m_Reverse = "Reverse";
    bool m_UsedByParent = false;
    bool m_UsedBySelf = false;
};

template <class T>
class Conditional : public BehaviourInstance<T, ConditionalBase> {
protected:
    virtual bool Condition(const T& param) = 0;

private:
    bool OwnCondition() final { return Condition(*this->GetParam()); }
};

/// A conditional over further conditionals, which are asked but never started.
class CompositeConditional : public ConditionalBase, public IComposite {
public:
    ~CompositeConditional() override;

    void SetChildren(const Params& ps) final;
    /// The decorated child first, even if there is none.
    Instances GetChildren() const override;

protected:
    void OnInitializeCondition() override;
    void OnTerminateCondition() override;

    /// The condition children that are conditionals.
    std::vector<Ptr<ConditionalBase>> m_Conditions;

private:
    Instances m_ConditionChildren;
};

namespace CompositeConditionalBehaviours {

class AndCondition final : public CompositeConditional {
    bool OwnCondition() override { return std::ranges::all_of(m_Conditions, &ConditionalBase::GetFinalCondition); }
};

class OrCondition final : public CompositeConditional {
    bool OwnCondition() override { return std::ranges::any_of(m_Conditions, &ConditionalBase::GetFinalCondition); }
};

class AndConditionParam final : public ParamOf<AndCondition, CompositeConditionalParam> {};
class OrConditionParam final : public ParamOf<OrCondition, CompositeConditionalParam> {};

} // namespace CompositeConditionalBehaviours
} // namespace Nivora::BT
