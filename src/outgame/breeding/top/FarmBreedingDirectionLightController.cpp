/*
 * Switches a map setting on and pushes it to the graphics manager when the component is enabled,
 * and reverses both on disabling or destruction. The handle from the push doubles as the record
 * that one is outstanding.
 */
#include "outgame/breeding/top/FarmBreedingDirectionLightController.h"

#include "ingame/map/MapSetting.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

VELK_REGISTER(FarmBreedingDirectionLightController) {
    VELK_FIELDS(m_DefaultMapSetting);
}

bool FarmBreedingDirectionLightController::IsActive() const {
    return m_DefaultMapSetting && m_DefaultMapSetting->IsEnabled();
}

void FarmBreedingDirectionLightController::WhenEnabled() {
    // A handle still held means the setting is already pushed; pushing again would overwrite the
    // handle needed to pop the first.
    if (m_PostProcessProfileHandle || !m_DefaultMapSetting)
        return;
    m_DefaultMapSetting->SetEnabled(true);
    if (GraphicsManager::IsValid())
        m_PostProcessProfileHandle = GraphicsManager::I()->PushOutGameMapSetting(m_DefaultMapSetting);
}

void FarmBreedingDirectionLightController::Pop() {
    // Disabling and destruction both come here, so the later call finds no handle and does
    // nothing.
    if (!m_PostProcessProfileHandle)
        return;
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->PopOutGameMapSetting(m_PostProcessProfileHandle);
    m_PostProcessProfileHandle = nullptr;
    if (m_DefaultMapSetting)
        m_DefaultMapSetting->SetEnabled(false);
}

} // namespace Velk
