/*
 * Registers the colour components and implements the two-colour toggle.
 */
#include "app/widgets/colors/DynamicGraphicColor.h"

namespace Velk {

VELK_REGISTER(DynamicGraphicColor) {
    VELK_FIELDS(m_ColorDataSet, m_Target);
}

VELK_REGISTER(UIToggleDynamicGraphicColor) {
    VELK_FIELDS(m_ColorDataSet, m_Target, m_OnDefine, m_OffDefine);
    VELK_METHODS(On, Off, Toggle, Set);
}

void UIToggleDynamicGraphicColor::Set(bool isOn) {
    const bool wasOn = std::exchange(m_IsOn, isOn);
    // CurrentDefine reads the state stored just above. Setting true twice colours the graphic
    // twice but raises OnToggle once.
    m_Target->SetColor(m_ColorDataSet->GetColor(CurrentDefine()));
    if (wasOn != isOn) {
        OnToggle(isOn);
    }
}

VELK_REGISTER(GraphicColorSetter) {
    VELK_FIELDS(m_ColorDataSet, m_Target);
}

} // namespace Velk
