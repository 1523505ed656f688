#pragma once

#include "framework/bt/runtime/Decorator.h"

namespace Nivora::BT::FoundationBehaviours {

/// Runs its child again, a tick later each time. Reaching the count is a success, whatever the last result.
class RepeatBase : public WaitingDecorator {
protected:
    virtual bool ReturnOnSuccess() const = 0;
    virtual bool ReturnOnFailure() const = 0;

    void OnInitialize() override;
    void OnTerminateChild(BehaviourInstanceBase& child, State reason) override;
    void Reset() override;

private:
    ParameterBinding<int> m_Count = "Count";
    std::int64_t m_Current = 0;
};

class Repeat final : public RepeatBase {
    bool ReturnOnSuccess() const override { return false; }
    bool ReturnOnFailure() const override { return true; }
};

class RepeatUntilSuccess final : public RepeatBase {
    bool ReturnOnSuccess() const override { return true; }
    bool ReturnOnFailure() const override { return false; }
};

struct RepeatBaseParam : DecoratorParam {
    /// 0 for no limit.
    int m_Count = 0;
};

struct RepeatParam final : ParamOf<Repeat, RepeatBaseParam> {};
struct RepeatUntilSuccessParam final : ParamOf<RepeatUntilSuccess, RepeatBaseParam> {};

} // namespace Nivora::BT::FoundationBehaviours
