/*
 * Registers the private fields of both components with the reflection system; the components have
 * no other code here.
 */
#include "presentation/effects/props/EffectSetups.h"

namespace Velk {

VELK_REGISTER(TextEffectSetup) {
    VELK_FIELDS(m_Text);
}

VELK_REGISTER(LevelUpEffectSetup) {
    VELK_FIELDS(m_LevelUpResultObjs, m_LevelUpCharaIcons, m_BeforeLevelTexts, m_AfterLevelTexts, m_BackGroundSprites);
}

} // namespace Velk
