/*
 * Declares simple nodes for time, abort, error, method calls and logging, with the parameter
 * structs that ParamOf ties to them. The timed nodes share one timer task and differ only in the
 * state they name for its completion. The method nodes share a caller that holds the bindings and
 * is handed the calling node, and they read its optional result in different ways.
 */
#pragma once

#include "framework/bt/asset/CodeHandles.h"
#include "framework/bt/runtime/Conditional.h"
#include "framework/bt/runtime/Task.h"

namespace Nivora::BT {
namespace FoundationBehaviours {

class TimeTask : public ContinuousTaskBase {
protected:
    virtual State ReturnOnComplete() const = 0;

    // Runs again at each start of the node, so a node that is reused for another run starts its
    // timer anew.
    void InitializeTask() override { m_Timer.Start(*this); }
    void DoTask() override;

private:
    Timer m_Timer;
};

class Wait final : public TimeTask {
    State ReturnOnComplete() const override { return State::Success; }
};

class Timeout final : public TimeTask {
    State ReturnOnComplete() const override { return State::Failure; }
};

/// Stops the whole tree.
class Abort final : public BehaviourInstanceBase {
    void OnInitialize() override;
};

/// Fails at once, in place of a node that could not be derived.
class Error final : public BehaviourInstanceBase {
public:
    explicit Error(std::string_view /*reason*/) {}

private:
    void OnInitialize() override;
};

struct TimeTaskParam : TaskParam, TimerSettings {};
struct WaitParam final : ParamOf<Wait, TimeTaskParam> {};
struct TimeoutParam final : ParamOf<Timeout, TimeTaskParam> {};
struct AbortParam final : ParamOf<Abort, BehaviourParam> {};

} // namespace FoundationBehaviours

namespace CodeBehaviours {

struct MethodSettings {
    Value m_Receiver;
    MethodHandle m_Method;
};

class MethodCaller {
public:
    /// What the method returned; empty if it could not be called or threw.
    std::optional<Value> Call(const ParameterUser& user);

private:
    ParameterBinding<Value> m_Receiver = "Receiver";
    ParameterBinding<MethodHandle> m_Method = "Method";
};

class MethodTask final : public InstantTaskBase {
    // Only the presence of a result counts: a method that returns false still gives a value, so
    // this yields true.
    bool DoTask() override { return m_Caller.Call(*this).has_value(); }

    MethodCaller m_Caller;
};

class MethodConditional final : public ConditionalBase {
    // Here the returned value itself decides. A call that gave nothing is replaced by an empty
    // Value, with false as the fallback.
    bool OwnCondition() override { return m_Caller.Call(*this).value_or(Value()).AsOr(false); }

    MethodCaller m_Caller;
};

struct MethodTaskParam final : ParamOf<MethodTask, TaskParam>, MethodSettings {};
struct MethodConditionalParam final : ParamOf<MethodConditional, ConditionalParam>, MethodSettings {};

} // namespace CodeBehaviours

namespace EngineBehaviours {

class Log final : public InstantTaskBase {
    bool DoTask() override;

    ParameterBinding<std::string> m_Message = "Message";
};

struct LogParam final : ParamOf<Log, TaskParam> {
    std::string m_Message;
};

} // namespace EngineBehaviours
} // namespace Nivora::BT
