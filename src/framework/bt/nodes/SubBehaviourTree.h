#pragma once

#include "framework/bt/runtime/Task.h"

namespace Nivora::BT::FoundationBehaviours {

class ISubBehaviourTree {
public:
    virtual ~ISubBehaviourTree() = default;
    virtual void SetRoot(const Ptr<BehaviourParam>& param) = 0;
};

/// Runs other nodes as if they stood in its place. With none it waits until it is ended from above.
class SubBehaviourTree : public ContinuousTaskBase, public ISubBehaviourTree {
public:
    ~SubBehaviourTree() override;

    void SetRoot(const Ptr<BehaviourParam>& param) final;
    Instances GetChildren() const override { return m_Child ? Instances{m_Child} : Instances{}; }
    ConditionalBase* ResolveConditional() override { return m_Child ? m_Child->ResolveConditional() : nullptr; }

protected:
    virtual void OnStartSubBehaviourTree() {}
    /// Only when the nodes end by themselves.
    virtual void OnTerminateSubBehaviourTree() {}

    void InitializeTask() override;
    void DoTask() override { throw InvalidOperationException(); }
    void TerminateTask(State reason) override;
    void OnTerminateChild(BehaviourInstanceBase& child, State reason) override;
    void Reset() override;

private:
    Ptr<BehaviourInstanceBase> m_Child;
};

template <class T>
using SubBehaviourTreeBase = BehaviourInstance<T, SubBehaviourTree>;

/// What it refers to is derived into the calling tree, once per evaluator. A reference that would nest a sub-tree
/// in itself becomes a node that fails.
class SubBehaviourTreeBaseParam : public TaskParam {
public:
    Derived DeriveAndSetParam() override;
    Ptr<ConditionalParam> ResolveConditional() override;
    std::string DisplayName() const override;

    virtual Ptr<BehaviourTree> GetRawBehaviourTree() const = 0;
    /// The key prefix of the latest derivation, by any evaluator.
    const std::string& LastDerivingPrefix() const { return m_LastDerivingPrefix; }

protected:
    virtual Ptr<BehaviourParam> DoGetSubBehaviourParam() const;

    /// A slot's value before any node exists.
    template <class T>
    T ResolveStaticInDeriving(const ParameterBinding<T>& binding) const {
        return binding.Resolve(*this, CurrentBlackboard(), m_LastDerivingPrefix);
    }

private:
    static Ptr<VisualScripting::Blackboard> CurrentBlackboard();

    std::string m_LastDerivingPrefix;
};

// The references are weak, since they may loop. The tree whose file holds them keeps their targets.

class SubBehaviourTreeParam final : public ParamOf<SubBehaviourTree, SubBehaviourTreeBaseParam> {
public:
    Ptr<BehaviourTree> GetRawBehaviourTree() const override;
    std::string DisplayName() const override;

    Weak<BehaviourTree> m_BehaviourTree;
};

class InFileSubBehaviourTreeBaseParam : public SubBehaviourTreeBaseParam {
public:
    Ptr<BehaviourTree> GetRawBehaviourTree() const override { return nullptr; }
    virtual Ptr<BehaviourParam> GetSubBehaviourParam() const = 0;

protected:
    Ptr<BehaviourParam> DoGetSubBehaviourParam() const override { return GetSubBehaviourParam(); }
};

class InFileSubBehaviourTree : public SubBehaviourTree {};

class InFileSubBehaviourTreeParam final : public ParamOf<InFileSubBehaviourTree, InFileSubBehaviourTreeBaseParam> {
public:
    Ptr<BehaviourParam> GetSubBehaviourParam() const override;
    std::string DisplayName() const override;

    Weak<BehaviourParam> m_SubBehaviourParam;
};

} // namespace Nivora::BT::FoundationBehaviours
