#pragma once

#include "data/GameEnums.h"

namespace Velk {

/// One element's value before and after a change, as an upgrade preview lists them.
struct ElementalValueSet {
    ElementalValueSet(ElementalType type, int32_t beforeElementalValue, int32_t afterElementalValue)
        : Type(type), BeforeElementalValue(beforeElementalValue), AfterElementalValue(afterElementalValue) {}

    ElementalType Type = ElementalType::None;
    int32_t BeforeElementalValue = 0;
    int32_t AfterElementalValue = 0;
};

} // namespace Velk
