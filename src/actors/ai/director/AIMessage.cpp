/*
 * Builds a group leader's order messages from their type.
 */
#include "actors/ai/director/AIMessage.h"

namespace Velk::AI {

void AIMessageFlag::Init(bool flag) {
    // Type() is virtual, so Init runs from the constructor of AIMessageOf, which overrides it; in
    // a base constructor the override would not be reached yet.
    SetValue(flag);
    m_Key = std::string(EnumName(Type()));
}

Ptr<AIMessage> AIMessageFactory::Create(AIMessageType type) {
    switch (type) {
    case AIMessageType::Attack:
        return Make<AttackAIMessage>();
    case AIMessageType::Move:
        return Make<MoveAIMessage>();
    case AIMessageType::OrderReadyCancel:
        return Make<OrderReadyCancelAIMessage>();
    case AIMessageType::OrderReady:
        return Make<OrderReadyAIMessage>();
    default:
        return nullptr;
    }
}

} // namespace Velk::AI
