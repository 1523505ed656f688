#include "framework/bt/nodes/BlackboardBehaviours.h"

namespace Nivora::BT::BlackboardBehaviours {

// clang-format off
VELK_REGISTER(WriteBoolTaskParam) { RegisterOnceNested(type, WriteMenuEntry("Bool", "Bool")); }
VELK_REGISTER(WriteIntTaskParam) { RegisterBehaviour(type, WriteMenuEntry("Int", "Int")); }
VELK_REGISTER(WriteFloatTaskParam) { RegisterOnceNested(type, WriteMenuEntry("Float", "Float")); }
VELK_REGISTER(WriteStringTaskParam) { RegisterOnceNested(type, WriteMenuEntry("String", "string")); }
VELK_REGISTER(WriteObjectTaskParam) { RegisterOnceNested(type, WriteMenuEntry("Object", "object")); }
VELK_REGISTER(WriteEngineObjectTaskParam) { RegisterOnceNested(type, WriteMenuEntry("EngineObject", "Engine.Object")); }
VELK_REGISTER(BoolConditionalParam) { RegisterOnceNested(type, FlagMenuEntry()); }
VELK_REGISTER(ExistsKeyConditionalParam) { RegisterOnceNested(type, ExistsMenuEntry()); }
VELK_REGISTER(IntEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("int", "==")); }
VELK_REGISTER(IntNotEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("int", "!=")); }
VELK_REGISTER(IntGreaterThanConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("int", ">")); }
VELK_REGISTER(IntGreaterThanOrEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("int", ">=")); }
VELK_REGISTER(IntLessThanConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("int", "<")); }
VELK_REGISTER(IntLessThanOrEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("int", "<=")); }
VELK_REGISTER(FloatEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("float", "==")); }
VELK_REGISTER(FloatNotEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("float", "!=")); }
VELK_REGISTER(FloatGreaterThanConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("float", ">")); }
VELK_REGISTER(FloatGreaterThanOrEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("float", ">=")); }
VELK_REGISTER(FloatLessThanConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("float", "<")); }
VELK_REGISTER(FloatLessThanOrEqualConditionalParam) { RegisterOnceNested(type, ComparisonMenuEntry("float", "<=")); }
// clang-format on

bool ExistsKeyConditional::Condition(const KeySettings& param) {
    m_Key.Attach(param.m_Key);
    return m_Key.Contains(*this);
}

} // namespace Nivora::BT::BlackboardBehaviours
