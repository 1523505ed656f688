/*
 * Registers the converters, with the fields that a layout can set, and defines the conversions of
 * numbers and time spans to text, the lookup by index and the two comparisons. The enumeration
 * converters are registered without fields.
 */
#include "app/binding/conversion/GameConverters.h"

#include "engine/core/format/NumberFormat.h"

namespace Velk {

using ComparativeTypeExtention::CompareTo;

VELK_REGISTER(BoolToColorConverter) {
    VELK_FIELDS(m_TrueColor, m_FalseColor);
}

VELK_REGISTER(BoolToVector2Converter) {
    VELK_FIELDS(m_TrueVector2, m_FalseVector2);
}

VELK_REGISTER(DateTimeToStringConverter) {
    VELK_FIELDS(m_Format);
}

VELK_REGISTER(RarityToIntConverter) {}
VELK_REGISTER(ElementalTypeToIntConverter) {}
VELK_REGISTER(WeaponTypeToIntConverter) {}
VELK_REGISTER(MountTypeToIntConverter) {}
VELK_REGISTER(GenderToIntConverter) {}
VELK_REGISTER(StatusBonusRatioEvaluationToIntConverter) {}
VELK_REGISTER(DeformedHeroineIconTypeToIntConverter) {}
VELK_REGISTER(SkillStyleToIntConverter) {}

VELK_REGISTER(IndexedFloatConverter) {
    VELK_FIELDS(m_Values);
}

float IndexedFloatConverter::ConvertFromValue(const Ptr<IContext>&, const int& index) {
    // With three values, index 2 gives the last one, while 3 and -1 give 0; an empty list gives 0
    // for any index.
    return index >= 0 && index < std::ssize(m_Values) ? m_Values[index] : 0;
}

VELK_REGISTER(IntToStringConverter) {
    VELK_FIELDS(m_Format);
}

std::string IntToStringConverter::ConvertFromValue(const Ptr<IContext>&, const int& value) {
    return FormatNumber(std::int64_t{value}, m_Format);
}

VELK_REGISTER(TimeSpanToStringConverter) {
    VELK_FIELDS(m_ZeroTimeType, m_TimeFormatType);
}

std::string TimeSpanToStringConverter::ConvertFromValue(const Ptr<IContext>&, const TimeSpan& span) {
    return TimeSpanExtension::GetText(span, m_ZeroTimeType, m_TimeFormatType);
}

VELK_REGISTER(RangeToBoolConverter) {
    VELK_FIELDS(_value, _comparativeType, _value2, _comparativeType2);
}

Value RangeToBoolConverter::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    const int number = value.As<int>();
    // Both comparisons have to hold, and the configured value goes in before the number. With the
    // default fields, that leaves 0 as the one number that passes.
    return CompareTo(_comparativeType, _value, number) && CompareTo(_comparativeType2, _value2, number);
}

VELK_REGISTER(StringToBoolConverter) {
    VELK_FIELDS(_value, _comparativeType);
}

Value StringToBoolConverter::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    // The value goes in as it came, without As<std::string>, so that a missing text reaches the
    // comparison.
    return CompareTo(_comparativeType, _value, value);
}

} // namespace Velk
