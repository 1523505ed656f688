/*
 * Registers each universal condition's parameter class with its menu entry, and defines how the
 * event and key conditions work. The event condition is subscribed from OnInitialize to
 * OnTerminate; the key condition asks the blackboard at each evaluation.
 */
#include "framework/visualscripting/universal/UniversalConditions.h"

namespace Nivora::VisualScripting::UniversalConditions {

// clang-format off
VELK_REGISTER(WaitConditionParam) { RegisterUniversal(type, {"基本/待機", "指定秒数経過後にtrueになります"}); }
VELK_REGISTER(EventConditionParam) { RegisterUniversal(type, {"基本/イベント", "指定のイベントを受信するとtrueになります"}); }
VELK_REGISTER(BoolConditionParam) { RegisterUniversal(type, FlagMenuEntry()); }
VELK_REGISTER(ExistsKeyConditionParam) { RegisterUniversal(type, ExistsMenuEntry()); }
// The symbol is only text for the menu. The comparison itself is the functor that the class is
// declared with in the header, and the two must be kept in step.
VELK_REGISTER(IntEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("int", "==")); }
VELK_REGISTER(IntNotEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("int", "!=")); }
VELK_REGISTER(IntGreaterThanConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("int", ">")); }
VELK_REGISTER(IntGreaterThanOrEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("int", ">=")); }
VELK_REGISTER(IntLessThanConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("int", "<")); }
VELK_REGISTER(IntLessThanOrEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("int", "<=")); }
VELK_REGISTER(FloatEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("float", "==")); }
VELK_REGISTER(FloatNotEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("float", "!=")); }
VELK_REGISTER(FloatGreaterThanConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("float", ">")); }
VELK_REGISTER(FloatGreaterThanOrEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("float", ">=")); }
VELK_REGISTER(FloatLessThanConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("float", "<")); }
VELK_REGISTER(FloatLessThanOrEqualConditionParam) { RegisterUniversal(type, ComparisonMenuEntry("float", "<=")); }
// clang-format on

void EventCondition::OnInitialize() {
    // The name is kept because a bound key may hold another one by the time of OnTerminate, and
    // Unsubscribe has to name the event that was subscribed to.
    m_Subscribed = m_Event.Resolve(*this);
    Context::Current()->Events->Subscribe(m_Subscribed, this);
    m_Received = false;
}

void EventCondition::OnTerminate() {
    Context::Current()->Events->Unsubscribe(m_Subscribed, this);
    // Without this a terminated condition would go on reporting the event it had received.
    m_Received = false;
}

bool ExistsKeyCondition::GetCondition() {
    // The key comes straight from the parameter, as its slot cannot be bound. It has to be
    // attached before Contains, which is not told the key.
    m_Key.Attach(GetParam().m_Key);
    return m_Key.Contains(*this);
}

} // namespace Nivora::VisualScripting::UniversalConditions
