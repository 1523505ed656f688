/*
 * Sets the front's height in one step from the background root's layout, once all three transforms
 * are assigned.
 */
#include "episode/ui/BaseColorImageFrontFitter.h"

#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

VELK_REGISTER(BaseColorImageFrontFitter) {
    VELK_FIELDS(m_BaseFrontRt, m_ParentRt, m_BGRootRt);
}

void BaseColorImageFrontFitter::Fitting() {
    if (!m_BaseFrontRt || !m_ParentRt || !m_BGRootRt)
        return;
    const float parentHeight = m_ParentRt->Size().y;
    const RectTransform& root = *m_BGRootRt;
    // A parent 1000 high and a fully stretched root with pivot 0.5 at y 100 give 500 - 100 + 0 =
    // 400.
    const float height =
        root.Pivot().y * (parentHeight * (root.AnchorMax().y - root.AnchorMin().y) + root.SizeDelta().y) -
        root.AnchoredPosition().y + (parentHeight - root.Size().y);
    m_BaseFrontRt->SetSize(1, height);
}

} // namespace Velk
