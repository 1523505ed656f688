/*
 * Registers the slots of the settings that actions, conditions and nodes share, runs the timer and
 * composes menu entries. The plain settings register one by one, the templated ones through a
 * variable template per family.
 */
#include "framework/visualscripting/Operations.h"

#include "engine/core/Clock.h"

namespace Nivora::VisualScripting {
namespace {

template <class T>
void DescribeWrite(TypeBuilder<WriteSettings<T>>& type) {
    // The target is itself a key and cannot be bound, which is why BlackboardWriter takes it
    // straight from the settings while it resolves the value through a binding.
    VELK_SLOT(m_Target, "書き込み先").With(BlackboardKeyAttribute{});
    VELK_SLOT(m_Value, "値");
}

template <class T>
void DescribeComparison(TypeBuilder<ComparisonSettings<T>>& type) {
    VELK_SLOT(m_Value1, "値1");
    VELK_SLOT(m_Value2, "値2");
}

template <class... T>
const bool writesRegistered = (TypeBuilder<WriteSettings<T>>::Run(&DescribeWrite<T>) && ...);
template <class... T>
const bool comparisonsRegistered = (TypeBuilder<ComparisonSettings<T>>::Run(&DescribeComparison<T>) && ...);

// Nothing reads these two variables. Instantiating them explicitly is what defines them and makes
// their initialisers, and so the registrations, run.
template const bool writesRegistered<bool, int, float, std::string, Value, Ptr<Object>>;
template const bool comparisonsRegistered<int, float>;

} // namespace

VELK_REGISTER(TimerSettings) {
    VELK_SLOT(m_Duration, "秒数");
    VELK_SLOT(m_Error, "誤差").With(AdvancedAttribute{});
    VELK_SLOT(m_Realtime, "Realtime").With(AdvancedAttribute{});
}

VELK_REGISTER(EventSettings) {
    VELK_SLOT(m_Event, "イベント");
}

VELK_REGISTER(FlagSettings) {
    VELK_SLOT(m_Condition, "Bool値");
}

VELK_REGISTER(KeySettings) {
    VELK_SLOT(m_Key, "キー").With(BlackboardKeyAttribute{});
}

// The end is fixed here, so a bound duration or error that changes during the wait has no effect
// on it. With the clock at 10, a duration of 2, an error of 0.5 and a draw of 0.4, the end is 10 +
// 2 + 0.2 = 12.2.
void Timer::Start(const ParameterUser& user) {
    const float now = GetTime(user);
    const float duration = m_Duration.Resolve(user);
    const double draw = Context::Current()->Random->NextDouble();
    m_FinishAt = now + duration + static_cast<float>(draw * m_Error.Resolve(user));
}

float Timer::GetTime(const ParameterUser& user) {
    return static_cast<float>(m_Realtime.Resolve(user) ? Clock::RealTime() : Clock::Time());
}

ElementAttribute WriteMenuEntry(std::string_view suffix, std::string_view valueName) {
    return {"Blackboard/書き込み/Write" + std::string(suffix),
            "Blackboardに" + std::string(valueName) + "値を書き込み"};
}

// "int" and ">=" give a path ending in "int/>=", whose BaseName is ">=", and the description
// "(int) >= (int)".
ElementAttribute ComparisonMenuEntry(std::string_view typeName, std::string_view symbol) {
    const std::string operand = "(" + std::string(typeName) + ")";
    return {"Blackboard/数値比較/" + std::string(typeName) + "/" + std::string(symbol),
            operand + " " + std::string(symbol) + " " + operand};
}

ElementAttribute FlagMenuEntry() {
    return {"Blackboard/Bool条件", "Blackboardから取得したBool値がtrueかどうか"};
}

ElementAttribute ExistsMenuEntry() {
    return {"Blackboard/Exists条件", "Blackboardにキーが存在しているかどうか"};
}

} // namespace Nivora::VisualScripting
