/*
 * Shows a control's cover and multiplies its graphics by the lock colour, then takes both away
 * again. Lock keeps the key each container returns for its tint, and UnLock passes the same key
 * back to name the tint to remove.
 */
#include "ingame/hud/UILockStatusEffect.h"

#include "app/tint/UIGraphicsColorContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UILockStatusEffect) {
    VELK_FIELDS(m_EffectImage, m_ColorContainer, m_LockColor);
}

void UILockStatusEffect::WhenCreated() {
    m_HashKeys.assign(m_ColorContainer.size(), {});
    for (const Handle<UIGraphicsColorContainer>& container : m_ColorContainer)
        if (container)
            container->Setup();
    if (m_EffectImage)
        m_EffectImage->SetEnabled(false);
}

void UILockStatusEffect::Lock() {
    if (m_IsLocking)
        return;
    m_IsLocking = true;
    if (m_EffectImage)
        m_EffectImage->SetEnabled(true);
    // Keys line up with containers by index. A null container leaves its slot unused, so the keys
    // of the containers after it do not shift.
    m_HashKeys.resize(m_ColorContainer.size());
    for (std::size_t index = 0; index < m_ColorContainer.size(); ++index)
        if (const Handle<UIGraphicsColorContainer>& container = m_ColorContainer[index])
            m_HashKeys[index] = container->SetMultiplyColors(m_LockColor);
}

void UILockStatusEffect::UnLock() {
    if (!m_IsLocking)
        return;
    m_IsLocking = false;
    if (m_EffectImage)
        m_EffectImage->SetEnabled(false);
    // An empty key means this effect has no tint to take off that container.
    for (std::size_t index = 0; index < m_ColorContainer.size() && index < m_HashKeys.size(); ++index)
        if (const Handle<UIGraphicsColorContainer>& container = m_ColorContainer[index];
            container && !m_HashKeys[index].empty())
            container->RemoveColor(m_HashKeys[index]);
}

} // namespace Velk
