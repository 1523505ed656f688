#pragma once

#include "framework/binding/binders/Binder.h"

namespace Velk {

class FlickSkillIcon;

/// Shows a view model's commands on the icon beside it: a list of command types, one command type, or a list of
/// command types with their ranks. Any other value changes nothing.
class FlickSkillIconBinder : public DataBinding::BinderBase {
private:
    VELK_REFLECT(FlickSkillIconBinder);
    void OnAwake() override;
    void OnValueChanged(const Value& value) override;

    Handle<FlickSkillIcon> m_Icon;
};

} // namespace Velk
