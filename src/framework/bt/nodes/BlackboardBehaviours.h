#pragma once

#include "framework/bt/runtime/Conditional.h"
#include "framework/bt/runtime/Task.h"

namespace Nivora::BT::BlackboardBehaviours {

template <class T>
class BlackboardWriteTask final : public InstantTask<WriteSettings<T>> {
    bool DoTask() override {
        m_Writer.Write(*this, *this->GetParam());
        return true;
    }

    BlackboardWriter<T> m_Writer;
};

class BoolConditional final : public Conditional<FlagSettings> {
    void OnPrepare(const FlagSettings& param) override { m_Condition.Prepare(*this, param.m_Condition); }
    bool Condition(const FlagSettings&) override { return m_Condition.Resolve(*this); }

    ParameterBinding<bool> m_Condition = "Condition";
};

class ExistsKeyConditional final : public Conditional<KeySettings> {
    bool Condition(const KeySettings& param) override;

    BlackboardAccessor<bool> m_Key;
};

template <class T, class Compare>
class BlackboardBinaryConditional final : public Conditional<ComparisonSettings<T>> {
    void OnPrepare(const ComparisonSettings<T>& param) override { m_Comparison.Prepare(*this, param); }
    bool Condition(const ComparisonSettings<T>&) override { return m_Comparison.Holds(*this); }

    Comparison<T, Compare> m_Comparison;
};

template <class T>
struct BlackboardWriteTaskParam : ParamOf<BlackboardWriteTask<T>, TaskParam>, WriteSettings<T> {};

template <class T, class Compare>
struct BlackboardBinaryConditionalParam : ParamOf<BlackboardBinaryConditional<T, Compare>, ConditionalParam>,
                                          ComparisonSettings<T> {};

struct WriteBoolTaskParam final : BlackboardWriteTaskParam<bool> {};
struct WriteIntTaskParam final : BlackboardWriteTaskParam<int> {};
struct WriteFloatTaskParam final : BlackboardWriteTaskParam<float> {};
struct WriteStringTaskParam final : BlackboardWriteTaskParam<std::string> {};
struct WriteObjectTaskParam final : BlackboardWriteTaskParam<Value> {};
struct WriteEngineObjectTaskParam final : BlackboardWriteTaskParam<Ptr<Object>> {};

struct BoolConditionalParam final : ParamOf<BoolConditional, ConditionalParam>, FlagSettings {};
struct ExistsKeyConditionalParam final : ParamOf<ExistsKeyConditional, ConditionalParam>, KeySettings {};

struct IntEqualConditionalParam final : BlackboardBinaryConditionalParam<int, std::equal_to<>> {};
struct IntNotEqualConditionalParam final : BlackboardBinaryConditionalParam<int, std::not_equal_to<>> {};
struct IntGreaterThanConditionalParam final : BlackboardBinaryConditionalParam<int, std::greater<>> {};
struct IntGreaterThanOrEqualConditionalParam final : BlackboardBinaryConditionalParam<int, std::greater_equal<>> {};
struct IntLessThanConditionalParam final : BlackboardBinaryConditionalParam<int, std::less<>> {};
struct IntLessThanOrEqualConditionalParam final : BlackboardBinaryConditionalParam<int, std::less_equal<>> {};
struct FloatEqualConditionalParam final : BlackboardBinaryConditionalParam<float, std::equal_to<>> {};
struct FloatNotEqualConditionalParam final : BlackboardBinaryConditionalParam<float, std::not_equal_to<>> {};
struct FloatGreaterThanConditionalParam final : BlackboardBinaryConditionalParam<float, std::greater<>> {};
struct FloatGreaterThanOrEqualConditionalParam final : BlackboardBinaryConditionalParam<float, std::greater_equal<>> {};
struct FloatLessThanConditionalParam final : BlackboardBinaryConditionalParam<float, std::less<>> {};
struct FloatLessThanOrEqualConditionalParam final : BlackboardBinaryConditionalParam<float, std::less_equal<>> {};

} // namespace Nivora::BT::BlackboardBehaviours
