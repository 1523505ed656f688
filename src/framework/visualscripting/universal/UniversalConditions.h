/*
 * Conditions on elapsed time, a received event, a flag, the presence of a key or a comparison of
 * two numbers. OnInitialize prepares what a run needs, and GetCondition then gives the answer of
 * the moment. Each parameter class joins ParamOf, which makes the condition, with the settings
 * struct that holds its slots.
 */
#pragma once

#include "framework/visualscripting/universal/UniversalElement.h"

namespace Nivora::VisualScripting::UniversalConditions {

class WaitCondition final : public UniversalCondition<TimerSettings> {
    void OnInitialize() override { m_Timer.Start(*this); }
    // Once the end is passed this stays true as the clock runs on, until the timer is started
    // again.
    bool GetCondition() override { return m_Timer.IsOver(*this); }

    Timer m_Timer;
};

/// True once the event has come since the condition started.
class EventCondition final : public UniversalCondition<EventSettings>, public IEventHandler {
    void OnInitialize() override;
    void OnTerminate() override;
    bool GetCondition() override { return m_Received; }
    // The name goes unchecked, since the condition subscribes to one event only. The flag stays
    // set however often the event comes, until the condition is initialised or terminated.
    void Handle(const std::string&) override { m_Received = true; }

    ParameterBinding<std::string> m_Event = "Event";
    std::string m_Subscribed;
    bool m_Received = false;
};

class BoolCondition final : public UniversalCondition<FlagSettings> {
    // Resolved at each evaluation, so a bound flag follows the blackboard, while an unbound one
    // gives the author's constant.
    bool GetCondition() override { return m_Condition.Resolve(*this); }

    ParameterBinding<bool> m_Condition = "Condition";
};

class ExistsKeyCondition final : public UniversalCondition<KeySettings> {
    bool GetCondition() override;

    BlackboardAccessor<bool> m_Key;
};

template <class T, class Compare>
class BlackboardBinaryCondition final : public UniversalCondition<ComparisonSettings<T>> {
    // Hands over the constants from the typed settings, which spares the first Resolve a lookup
    // through reflection. Running at each start, it also takes up bindings and constants that have
    // changed since the last one.
    void OnInitialize() override { m_Comparison.Prepare(*this, this->GetParam()); }
    // Bound operands are read again at each evaluation, so the answer can change during a run.
    bool GetCondition() override { return m_Comparison.Holds(*this); }

    Comparison<T, Compare> m_Comparison;
};

// ComparisonSettings<T> brings the slots "Value1" and "Value2". Operations.cpp registers it for
// int and float, and another T would need to be added there.
template <class T, class Compare>
struct BlackboardBinaryConditionParam : ParamOf<BlackboardBinaryCondition<T, Compare>, UniversalConditionParam>,
                                        ComparisonSettings<T> {};

struct WaitConditionParam final : ParamOf<WaitCondition, UniversalConditionParam>, TimerSettings {};
struct EventConditionParam final : ParamOf<EventCondition, UniversalConditionParam>, EventSettings {};
struct BoolConditionParam final : ParamOf<BoolCondition, UniversalConditionParam>, FlagSettings {};
struct ExistsKeyConditionParam final : ParamOf<ExistsKeyCondition, UniversalConditionParam>, KeySettings {};

// In all twelve classes Value1 is the left operand: with 5 and 3, greater is true and less is
// false.
struct IntEqualConditionParam final : BlackboardBinaryConditionParam<int, std::equal_to<>> {};
struct IntNotEqualConditionParam final : BlackboardBinaryConditionParam<int, std::not_equal_to<>> {};
struct IntGreaterThanConditionParam final : BlackboardBinaryConditionParam<int, std::greater<>> {};
struct IntGreaterThanOrEqualConditionParam final : BlackboardBinaryConditionParam<int, std::greater_equal<>> {};
struct IntLessThanConditionParam final : BlackboardBinaryConditionParam<int, std::less<>> {};
struct IntLessThanOrEqualConditionParam final : BlackboardBinaryConditionParam<int, std::less_equal<>> {};
// If either value is NaN, equality and the four orderings are false, and only the not-equal
// condition is true.
struct FloatEqualConditionParam final : BlackboardBinaryConditionParam<float, std::equal_to<>> {};
struct FloatNotEqualConditionParam final : BlackboardBinaryConditionParam<float, std::not_equal_to<>> {};
struct FloatGreaterThanConditionParam final : BlackboardBinaryConditionParam<float, std::greater<>> {};
struct FloatGreaterThanOrEqualConditionParam final : BlackboardBinaryConditionParam<float, std::greater_equal<>> {};
struct FloatLessThanConditionParam final : BlackboardBinaryConditionParam<float, std::less<>> {};
struct FloatLessThanOrEqualConditionParam final : BlackboardBinaryConditionParam<float, std::less_equal<>> {};

} // namespace Nivora::VisualScripting::UniversalConditions
