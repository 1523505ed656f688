#include "outgame/breeding/top/BreedingBgController.h"

namespace Velk {

VELK_REGISTER(BreedingBgController) {
    VELK_FIELDS(m_BgRenderer, m_BgAlpha);
}

void BreedingBgController::WhenAnimated() {
    if (!m_BgRenderer)
        return;
    const bool isFirst = !m_PropertyBlock;
    if (isFirst)
        m_PropertyBlock.emplace(m_BgRenderer->GetPropertyBlock());
    const float alpha = m_BgAlpha;
    // The same opacity again changes nothing: the quad is not given its block anew on every frame of a still stage.
    if (!isFirst && m_DefaultColor.a == alpha)
        return;
    m_DefaultColor.a = alpha;
    static const PropertyId colorProperty(COLOR_PROPERTY);
    m_PropertyBlock->SetColor(colorProperty, m_DefaultColor);
    m_BgRenderer->SetPropertyBlock(*m_PropertyBlock);
}

} // namespace Velk
