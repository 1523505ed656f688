#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct BadgeModel;

/// The mark on a menu button or a row: an exclamation mark, or a number that shows "99+" above 99.
class UINotificationBadgeViewModel : public VelkViewModel {
public:
    static constexpr int MAX_NOTIFICATION = 99;

    /// None only hides the badge.
    void Setup(const Ptr<BadgeModel>& badge);
    void SetupExclamation(bool active);
    /// Zero hides the badge.
    void SetupNumber(int count);

    bool IsEnabled() const { return m_Enable.Get(); }
    bool IsExclamation() const { return m_IsExclamation.Get(); }
    bool IsNumber() const { return m_IsNumber.Get(); }
    int Count() const { return m_Count.Get(); }
    bool IsOverflow() const { return m_Overflow.Get(); }

private:
    void SetCount(int count);

    Property<bool> m_Enable{this, "Enable", false};
    Property<bool> m_IsExclamation{this, "IsExclamation", false};
    Property<bool> m_IsNumber{this, "IsNumber", false};
    Property<int> m_Count{this, "Count", 0};
    Property<bool> m_Overflow{this, "Overflow", false};
};

} // namespace Velk
