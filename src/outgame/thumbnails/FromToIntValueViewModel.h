#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// A number before and after a change, and whether it stays the same.
class FromToIntValueViewModel final : public ViewModel {
public:
    void Set(int32_t fromValue, int32_t toValue);

    int32_t From() const { return m_From.Get(); }
    int32_t To() const { return m_To.Get(); }
    bool IsEqual() const { return m_IsEqual.Get(); }

private:
    Property<int32_t> m_From{this, "From"};
    Property<int32_t> m_To{this, "To"};
    Property<bool> m_IsEqual{this, "IsEqual"};
};

} // namespace Velk
