#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// The parental lock's one switch, which shows the server's state and only asks for a change.
class ParentalSettingViewModel : public VelkViewModel {
public:
    bool ParentalSetting() const { return m_ParentalSetting.Get(); }
    void SetParentalSetting(bool isOn) { m_ParentalSetting.Set(isOn); }

    VELK_EVENT(ClickToggle) { OnClickToggle(); }

    Action<> OnClickToggle;

private:
    Property<bool> m_ParentalSetting{this, "ParentalSetting"};
};

} // namespace Velk
