#pragma once

#include "framework/bt/runtime/Decorator.h"

namespace Nivora::BT {
namespace Decorators {

/// Fails if its child takes too long.
class Timeout final : public DecoratorBase {
    void OnInitialize() override;
    void OnUpdate() override;
    void Reset() override;

    Timer m_Timer;
};

/// Holds its child's result back until a time has passed: since its own start if it includes the child, else since
/// the child's end.
class Buffer final : public DecoratorBase {
    void OnInitialize() override;
    void OnUpdate() override;
    void OnTerminateChild(BehaviourInstanceBase& child, State reason) override;

    Timer m_Timer;
    ParameterBinding<bool> m_IncludeChild = "IncludeChild";
    bool m_HasIncludeChild = false;
    std::optional<State> m_Result;
};

/// Fails at its next update once the event comes while its child runs.
class FailIfEvent final : public WaitingDecorator, public IEventHandler {
    void OnInitialize() override;
    void OnUpdate() override { Terminate(State::Failure); }
    void OnTerminate(State reason) override;
    void Handle(const std::string& name) override;
    void Unsubscribe();

    ParameterBinding<std::string> m_Event = "Event";
    std::string m_Subscribed;
    Weak<Evaluator> m_LastEvaluator; // while it is subscribed
};

class ForceSuccess final : public WaitingDecorator {
    void OnTerminateChild(BehaviourInstanceBase&, State) override { Terminate(State::Success); }
};

class ForceFailure final : public WaitingDecorator {
    void OnTerminateChild(BehaviourInstanceBase&, State) override { Terminate(State::Failure); }
};

class BlackboardKeyPrefix final : public WaitingDecorator {};
class BlackboardPushChild final : public WaitingDecorator {};

struct TimeDecoratorParam : DecoratorParam, TimerSettings {};
struct TimeoutParam final : ParamOf<Timeout, TimeDecoratorParam> {};
struct FailIfEventParam final : ParamOf<FailIfEvent, DecoratorParam>, EventSettings {};
struct ForceSuccessParam final : ParamOf<ForceSuccess, DecoratorParam> {};
struct ForceFailureParam final : ParamOf<ForceFailure, DecoratorParam> {};

struct BufferParam final : ParamOf<Buffer, TimeDecoratorParam> {
    bool m_IncludeChild = false;
};

/// The node and all below it see every key behind the prefix.
struct BlackboardKeyPrefixParam final : ParamOf<BlackboardKeyPrefix, DecoratorParam> {
    Derived DeriveAndSetParam() override;

    std::string m_Prefix;
};

/// The node and all below it work on the blackboard that is stored under the key.
struct BlackboardPushChildParam final : ParamOf<BlackboardPushChild, DecoratorParam> {
    Derived DeriveAndSetParam() override;

    std::string m_Key;
};

} // namespace Decorators

namespace FoundationBehaviours {

using SuppressFailure = Decorators::ForceSuccess;
struct SuppressFailureParam final : ParamOf<SuppressFailure, DecoratorParam> {};

} // namespace FoundationBehaviours
} // namespace Nivora::BT
