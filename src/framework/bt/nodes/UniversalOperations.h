/*
 * Adapts universal actions and conditions to tree nodes by forwarding the node hooks to the hosted
 * object. HostParam derives the inner parameter first and builds the host node around the result,
 * so each derived node gets its operation through its constructor.
 */
#pragma once

#include "framework/bt/runtime/Conditional.h"
#include "framework/bt/runtime/Task.h"
#include "framework/visualscripting/universal/UniversalElement.h"

/// Nodes that host a universal operation.
namespace Nivora::BT::UniversalOperations {

/// Succeeds in the update in which its action terminates.
class UniversalAction final : public ContinuousTaskBase {
public:
    explicit UniversalAction(Ptr<UniversalActionBase> action) : m_Action(std::move(action)) {}

private:
    void InitializeTask() override { m_Action->Initialize(); }
    void DoTask() override;
    // The reason is dropped, so the action cannot tell from this call why the node ended.
    void TerminateTask(State) override { m_Action->OnTerminate(); }

    Ptr<UniversalActionBase> m_Action;
};

class UniversalCondition final : public ConditionalBase {
public:
    explicit UniversalCondition(Ptr<UniversalConditionBase> condition) : m_Condition(std::move(condition)) {}

private:
    void OnInitializeCondition() override { m_Condition->Initialize(); }
    void OnTerminateCondition() override { m_Condition->OnTerminate(); }
    bool OwnCondition() override { return m_Condition->Evaluate(); }

    Ptr<UniversalConditionBase> m_Condition;
};

// Both DisplayName, for an unnamed node, and Derive dereference m_Inner, so it must be set before
// either is used.
template <class Host, class Base, class Inner>
struct HostParam : Base {
    using Element = Host;

    std::string DisplayName() const override {
        // An unnamed node shows the base name registered for the concrete type of its inner
        // parameter.
        return this->Name().empty() ? Inner::Cache().Get(m_Inner->GetTypeInfo()).Attr.BaseName() : this->Name();
    }

    Ptr<Inner> m_Inner;

protected:
    BehaviourParam::Derived Derive() override { return Make<Host>(m_Inner->DeriveAndSetParam()); }
};

struct UniversalActionParam final : HostParam<UniversalAction, TaskParam, VisualScripting::UniversalActionParam> {};
struct UniversalConditionParam final
    : HostParam<UniversalCondition, ConditionalParam, VisualScripting::UniversalConditionParam> {};

} // namespace Nivora::BT::UniversalOperations
