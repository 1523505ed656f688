/*
 * Copies the switched-on parts of a target's placement as raw values, so the two rectangles
 * coincide only if their parents and the remaining parts agree too.
 */
#include "app/widgets/layouts/UISyncRectTransform.h"

namespace Velk {

VELK_REGISTER(UISyncRectTransform) {
    VELK_FIELDS(m_SyncTarget, m_SyncAnchordPosition, m_SyncSizeDelta, m_SyncPivot, m_SyncAnchorMinMax);
    // The cast picks the overload without a parameter.
    type.Method("Sync", static_cast<void (UISyncRectTransform::*)()>(&UISyncRectTransform::Sync));
}

void UISyncRectTransform::Sync(const Handle<RectTransform>& target) {
    m_SyncTarget = target;
    Sync();
}

// With any flag on, the target must be set.
void UISyncRectTransform::Sync() {
    RectTransform& own = *GetRectTransform();
    if (m_SyncAnchordPosition) {
        own.SetAnchoredPosition(m_SyncTarget->AnchoredPosition());
    }
    if (m_SyncSizeDelta) {
        own.SetSizeDelta(m_SyncTarget->SizeDelta());
    }
    if (m_SyncPivot) {
        own.SetPivot(m_SyncTarget->Pivot());
    }
    if (m_SyncAnchorMinMax) {
        own.SetAnchors(m_SyncTarget->AnchorMin(), m_SyncTarget->AnchorMax());
    }
}

} // namespace Velk
