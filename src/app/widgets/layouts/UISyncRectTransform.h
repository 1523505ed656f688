#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

/// Copies chosen parts of another rectangle onto its own, when asked.
class UISyncRectTransform : public UIComponent {
public:
    void Sync();
    void Sync(const Handle<RectTransform>& target);

private:
    VELK_REFLECT(UISyncRectTransform);

    Handle<RectTransform> m_SyncTarget;
    bool m_SyncAnchordPosition = false;
    bool m_SyncSizeDelta = false;
    bool m_SyncPivot = false;
    bool m_SyncAnchorMinMax = false;
};

} // namespace Velk
