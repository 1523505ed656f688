/*
 * Maps a condition's chosen type to a ComparativeType and registers the fields of the condition
 * classes.
 */
#include "framework/binding/triggers/Condition.h"

#include "framework/binding/converters/ComparativeType.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ConditionBase) {
    VELK_FIELDS(_path, _conditionType);
}

bool ConditionBase::CompareInOrder(const Value& left, const Value& right) const {
    // Indexed by the number of a DefaultConditionType, so both orders must match: GreaterEqual is
    // 3 and picks Gequal.
    static constexpr std::array COMPARISONS = {ComparativeType::Equal, ComparativeType::Greater, ComparativeType::Less,
                                               ComparativeType::Gequal, ComparativeType::Lequal};
    const auto index = static_cast<std::size_t>(_conditionType);
    // A stored number of 5 or more gives false instead of reading past the table.
    return index < COMPARISONS.size() && ComparativeTypeExtention::CompareTo(COMPARISONS[index], right, left);
}

VELK_REGISTER(BoolCondition) {
    VELK_FIELDS(_comparison);
}

VELK_REGISTER(IntCondition) {
    VELK_FIELDS(_comparison);
}

VELK_REGISTER(FloatCondition) {
    VELK_FIELDS(_comparison);
}

VELK_REGISTER(StringCondition) {
    VELK_FIELDS(_comparison);
}

} // namespace Nivora::DataBinding
