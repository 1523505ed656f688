#include "framework/binding/converters/ComparativeType.h"

#include "engine/core/strings/Unicode.h"

namespace Nivora::DataBinding {

namespace {

int Order(const Value& left, const Value& right) {
    const auto* leftText = left.TryGet<std::string>();
    const auto* rightText = right.TryGet<std::string>();
    return leftText && rightText ? Unicode::Collate(*leftText, *rightText) : left.CompareTo(right);
}

} // namespace

bool ComparativeTypeExtention::CompareTo(ComparativeType self, const Value& reference, const Value& value) {
    if (reference.IsNone())
        throw NullReferenceException("There is no reference to compare with");
    const int order = Order(value, reference);
    switch (self) {
    case ComparativeType::Equal:
        return order == 0;
    case ComparativeType::Greater:
        return order > 0;
    case ComparativeType::Gequal:
        return order >= 0;
    case ComparativeType::Less:
        return order < 0;
    case ComparativeType::Lequal:
        return order <= 0;
    case ComparativeType::NotEqual:
        return order != 0;
    }
    return false;
}

} // namespace Nivora::DataBinding
