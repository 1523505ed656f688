/*
 * Passes bound values to the icon component fetched in OnAwake. Each accepted value type selects
 * its own Set overload, which replaces what was shown; without an icon, values are dropped.
 */
#include "ingame/statuswindows/FlickSkillIconBinder.h"

#include "ingame/statuswindows/FlickSkillIcon.h"

namespace Velk {

VELK_REGISTER(FlickSkillIconBinder) {}

void FlickSkillIconBinder::OnAwake() {
    m_Icon = GetComponent<FlickSkillIcon>();
}

void FlickSkillIconBinder::OnValueChanged(const Value& value) {
    if (!m_Icon)
        return;
    if (const auto* commands = value.TryGet<std::vector<ComboCommandType>>())
        m_Icon->Set(*commands);
    else if (const auto* command = value.TryGet<ComboCommandType>())
        m_Icon->Set(*command);
    else if (const auto* ranked = value.TryGet<std::vector<std::pair<ComboCommandType, int>>>())
        m_Icon->Set(*ranked);
}

} // namespace Velk
