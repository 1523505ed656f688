/*
 * Converts view model values into what binders take: flags to colours and vectors, times and
 * numbers to text, indices and enumerations to numbers, and ranges or texts to flags. Most of the
 * classes derive from Converter and override its typed ConvertFromValue. The two comparison
 * converters derive from ConverterBase and work on a plain Value in both directions. Converting
 * reads the configured fields and leaves them as they are.
 */
#pragma once

#include "app/binding/BindingNames.h"
#include "app/widgets/time/TimeText.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "data/skills/SkillEnums.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/binding/converters/ComparativeType.h"
#include "framework/binding/converters/Converter.h"

namespace Velk {

// The choice rests on the flag and the two fields alone, which is why the context parameter has no
// name.
class BoolToColorConverter : public Converter<bool, Color> {
    VELK_REFLECT(BoolToColorConverter);
    Color ConvertFromValue(const Ptr<IContext>&, const bool& value) override {
        return value ? m_TrueColor : m_FalseColor;
    }

    Color m_TrueColor;
    Color m_FalseColor;
};

class BoolToVector2Converter : public Converter<bool, Vector2> {
    VELK_REFLECT(BoolToVector2Converter);
    Vector2 ConvertFromValue(const Ptr<IContext>&, const bool& value) override {
        return value ? m_TrueVector2 : m_FalseVector2;
    }

    Vector2 m_TrueVector2;
    Vector2 m_FalseVector2;
};

class DateTimeToStringConverter : public Converter<DateTime, std::string> {
    VELK_REFLECT(DateTimeToStringConverter);
    std::string ConvertFromValue(const Ptr<IContext>&, const DateTime& time) override {
        return time.ToString(m_Format);
    }

    // Case matters in the format: MM is the month and mm the minutes, and HH counts 24 hours, so
    // nine in the evening starts with 21.
    std::string m_Format = "yyyy/MM/dd HH:mm";
};

/// 0 for an index outside its values.
class IndexedFloatConverter : public Converter<int, float> {
    VELK_REFLECT(IndexedFloatConverter);
    float ConvertFromValue(const Ptr<IContext>&, const int& index) override;

    // The position in the list is the key, so inserting or removing a value changes what the
    // indices after it give.
    std::vector<float> m_Values;
};

class IntToStringConverter : public Converter<int, std::string> {
    VELK_REFLECT(IntToStringConverter);
    std::string ConvertFromValue(const Ptr<IContext>&, const int& value) override;

    std::string m_Format;
};

// Does the work of EnumToIntConverter for Rarity, but derives straight from Converter.
class RarityToIntConverter : public Converter<Rarity, int> {
    int ConvertFromValue(const Ptr<IContext>&, const Rarity& rarity) override { return ToNumber(rarity); }
};

/// An enumeration as its number, for the binders that pick by number.
template <class E>
class EnumToIntConverter : public Converter<E, int> {
    // The number comes from the enumeration, so reordering its members or inserting one changes
    // what the binders pick.
    int ConvertFromValue(const Ptr<IContext>&, const E& value) override { return ToNumber(value); }
};
// The named classes give VELK_REGISTER one plain class name for each enumeration.
class ElementalTypeToIntConverter final : public EnumToIntConverter<ElementalType> {};
class WeaponTypeToIntConverter final : public EnumToIntConverter<WeaponType> {};
/// A mount type as its number, which is that of the weapon it fights with.
class MountTypeToIntConverter final : public EnumToIntConverter<MountType> {};
class GenderToIntConverter final : public EnumToIntConverter<Gender> {};
class StatusBonusRatioEvaluationToIntConverter final : public EnumToIntConverter<StatusBonusRatioEvaluation> {};
class DeformedHeroineIconTypeToIntConverter final : public EnumToIntConverter<DeformedHeroineIconType> {};
class SkillStyleToIntConverter final : public EnumToIntConverter<SkillStyle> {};

class TimeSpanToStringConverter : public Converter<TimeSpan, std::string> {
    VELK_REFLECT(TimeSpanToStringConverter);
    std::string ConvertFromValue(const Ptr<IContext>&, const TimeSpan& span) override;

    // Both settings go to GetText unchanged, and these defaults hold until the layout sets others.
    ZeroTimeType m_ZeroTimeType = ZeroTimeType::Complete;
    TimeFormatType m_TimeFormatType = TimeFormatType::MultiUnit;
};

/// Whether an int passes two comparisons: 1 to 5 is Gequal 1 and Lequal 5.
class RangeToBoolConverter : public ConverterBase {
public:
    // Reads the input as an int, so the bound property has to supply one; the result is a bool in
    // a Value.
    Value ConvertFromValue(const Ptr<IContext>&, const Value& value) override;
    // The number behind a flag cannot be recovered, so the target is passed back as it is.
    Value ConvertToValue(const Ptr<IContext>&, const Value& target) override { return target; }

private:
    VELK_REFLECT(RangeToBoolConverter);

    int _value = 0;
    ComparativeType _comparativeType = ComparativeType::Equal;
    // A range needs both halves set. Left at its defaults, the second still asks for a number
    // equal to 0, so Gequal 1 on its own lets nothing through: no number is both at least 1 and
    // equal to 0.
    int _value2 = 0;
    ComparativeType _comparativeType2 = ComparativeType::Equal;
};

/// Compares a text with a given one. A missing text is smaller than any.
class StringToBoolConverter : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>&, const Value& value) override;
    Value ConvertToValue(const Ptr<IContext>&, const Value& target) override { return target; }

private:
    VELK_REFLECT(StringToBoolConverter);

    std::string _value;
    // Equal is the default, so setting just _value makes this a test for that one text.
    ComparativeType _comparativeType = ComparativeType::Equal;
};

} // namespace Velk
