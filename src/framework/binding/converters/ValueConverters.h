#pragma once

#include "framework/binding/converters/ComparativeType.h"
#include "framework/binding/converters/Converter.h"

namespace Nivora::DataBinding {

/// A flag to one of two numbers, and back.
class BoolIntConverter final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override;
    Value ConvertToValue(const Ptr<IContext>& context, const Value& target) override;

private:
    VELK_REFLECT(BoolIntConverter);

    int _trueValue = 1;
    int _falseValue = 0;
};

/// Whether a number passes a comparison. The way back changes nothing.
class IntBoolConverter final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override;
    Value ConvertToValue(const Ptr<IContext>&, const Value& target) override { return target; }

private:
    VELK_REFLECT(IntBoolConverter);

    int _value = 0;
    ComparativeType _comparativeType = ComparativeType::Equal;
};

/// Caps what is written back; what is shown passes unchanged.
class IntLimitConverter final : public Converter<int, int> {
private:
    VELK_REFLECT(IntLimitConverter);

    int ConvertFromValue(const Ptr<IContext>&, const int& value) override { return value; }
    int ConvertToValue(const Ptr<IContext>&, const int& target) override { return std::min(target, _limit); }

    int _limit = 0;
};

/// Adds the offset to what is shown and takes it off what is written back, as an index shown counted from 1.
class IntOffsetConverter final : public Converter<int, int> {
private:
    VELK_REFLECT(IntOffsetConverter);

    int ConvertFromValue(const Ptr<IContext>&, const int& value) override { return value + _offset; }
    int ConvertToValue(const Ptr<IContext>&, const int& target) override { return target - _offset; }

    int _offset = 0;
};

class IntPredicateConverter final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override;

private:
    VELK_REFLECT(IntPredicateConverter);

    int _compareValue = 0;
};

/// Whether there is a value. The way back changes nothing.
class ObjectBoolConverter final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>&, const Value& value) override { return value.HasValue(); }
    Value ConvertToValue(const Ptr<IContext>&, const Value& target) override { return target; }
};

/// Whether a text is neither missing nor empty.
class StringBoolConverter final : public Converter<std::string, bool> {
private:
    bool ConvertFromValue(const Ptr<IContext>&, const std::string& value) override { return !value.empty(); }
    std::string ConvertToValue(const Ptr<IContext>&, const bool&) override { throw NotImplementedException(); }
};

/// Whether a text is exactly the given one. A missing text is not the empty text.
class StringPredicateConverter final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override;

private:
    VELK_REFLECT(StringPredicateConverter);

    std::string _compareValue;
};

/// Derive from it for one enumeration, and register `_condition`.
template <class T>
class EnumPredicateConverter : public Converter<T, bool> {
protected:
    bool ConvertFromValue(const Ptr<IContext>&, const T& value) override { return value == _condition; }
    T ConvertToValue(const Ptr<IContext>&, const bool&) override { throw NotImplementedException(); }

    T _condition{};
};

class DeleteNewLineCodeConverter final : public Converter<std::optional<std::string>, std::optional<std::string>> {
private:
    using OptionalText = std::optional<std::string>;

    OptionalText ConvertFromValue(const Ptr<IContext>& context, const OptionalText& value) override;
    OptionalText ConvertToValue(const Ptr<IContext>&, const OptionalText&) override { throw NotImplementedException(); }
};

} // namespace Nivora::DataBinding
