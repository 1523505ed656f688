#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

/// One element with its value, for a row of element icons.
class ElementValueViewModel : public VelkViewModel {
public:
    void Setup(ElementalType element, int32_t value);
};

} // namespace Velk
