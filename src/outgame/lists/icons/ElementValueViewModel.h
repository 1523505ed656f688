#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

/// One element with its value, for a row of element icons.
class ElementValueViewModel : public VelkViewModel {
public:
    void Setup(ElementalType element, int32_t value);

    ElementalType Type() const { return m_Type.Get(); }
    int32_t Value() const { return m_Value.Get(); }

private:
    Property<ElementalType> m_Type{this, "Type"};
    Property<int32_t> m_Value{this, "Value"};
};

} // namespace Velk
