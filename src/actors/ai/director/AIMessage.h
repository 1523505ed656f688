#pragma once

#include "engine/core/Value.h"

namespace Velk::AI {

VELK_ENUM(AIMessageType, OrderReady = -100, OrderReadyCancel = -101, None = 0, Attack = 1, Move = 2);
VELK_ENUM(AIMessageValueType, Flag = 0);

/// An order that a group's leader posts to its followers.
class AIMessage : public Object {
public:
    static constexpr const char* ORDER_KEY = "groupOrderKey";

    virtual AIMessageType Type() const = 0;
    virtual AIMessageValueType ValueType() const = 0;
    virtual std::string KeyMessage() const = 0;

    template <class T>
    void SetValue(const T& value) {
        m_Value = Value(value);
    }
    /// None when the value is no T.
    template <class T>
    std::optional<T> GetValue() const {
        if (!m_Value.IsNone() && TypeOf<T>().Accepts(m_Value)) {
            return m_Value.As<T>();
        }
        return std::nullopt;
    }

protected:
    Value m_Value;
};

/// A message whose value is a flag, keyed by the name of its type.
class AIMessageFlag : public AIMessage {
public:
    AIMessageValueType ValueType() const override { return AIMessageValueType::Flag; }
    std::string KeyMessage() const override { return m_Key; }

protected:
    void Init(bool flag);

private:
    std::string m_Key;
};

template <AIMessageType MessageType>
class AIMessageOf final : public AIMessageFlag {
public:
    explicit AIMessageOf(bool flag = true) { Init(flag); }
    AIMessageType Type() const override { return MessageType; }
};

using OrderReadyAIMessage = AIMessageOf<AIMessageType::OrderReady>;
using OrderReadyCancelAIMessage = AIMessageOf<AIMessageType::OrderReadyCancel>;
using AttackAIMessage = AIMessageOf<AIMessageType::Attack>;
using MoveAIMessage = AIMessageOf<AIMessageType::Move>;

namespace AIMessageFactory {
/// None for None and for a type that is no order.
Ptr<AIMessage> Create(AIMessageType type);
} // namespace AIMessageFactory

} // namespace Velk::AI
