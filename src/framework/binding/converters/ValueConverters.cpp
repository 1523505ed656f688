#include "framework/binding/converters/ValueConverters.h"

namespace Nivora::DataBinding {

VELK_REGISTER(BoolIntConverter) {
    VELK_FIELDS(_trueValue, _falseValue);
}

Value BoolIntConverter::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    const bool isTrue = value.Is<std::string>() ? value.ConvertTo<bool>() : value.ConvertTo<double>() != 0;
    return isTrue ? _trueValue : _falseValue;
}

Value BoolIntConverter::ConvertToValue(const Ptr<IContext>&, const Value& target) {
    return target.ConvertTo<int>() != _falseValue;
}

VELK_REGISTER(IntBoolConverter) {
    VELK_FIELDS(_value, _comparativeType);
}

Value IntBoolConverter::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    return ComparativeTypeExtention::CompareTo(_comparativeType, _value, value);
}

VELK_REGISTER(IntLimitConverter) {
    VELK_FIELDS(_limit);
}

VELK_REGISTER(IntOffsetConverter) {
    VELK_FIELDS(_offset);
}

VELK_REGISTER(IntPredicateConverter) {
    VELK_FIELDS(_compareValue);
}

Value IntPredicateConverter::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    return value.As<int>() == _compareValue;
}

VELK_REGISTER(ObjectBoolConverter) {}

VELK_REGISTER(StringBoolConverter) {}

VELK_REGISTER(StringPredicateConverter) {
    VELK_FIELDS(_compareValue);
}

Value StringPredicateConverter::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    return value.As<std::optional<std::string>>() == _compareValue;
}

VELK_REGISTER(DeleteNewLineCodeConverter) {}

std::optional<std::string> DeleteNewLineCodeConverter::ConvertFromValue(const Ptr<IContext>&,
                                                                        const OptionalText& value) {
    OptionalText text = value;
    if (text)
        std::erase_if(*text, [](char letter) { return letter == '\r' || letter == '\n'; });
    return text;
}

} // namespace Nivora::DataBinding
