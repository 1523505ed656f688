/*
 * Places a RectTransform on a given rectangle, either by rewriting its offsets and anchored
 * position or by moving only its pivot.
 */
#include "framework/uiextension/Extensions.h"

namespace Nivora::UIExtension::Extensions {

void ApplyRect(RectTransform& target, const Rect& rect, const RectTransform& parent) {
    const Rect area = parent.GetRect();
    // Offsets count from the anchor points: in a parent from 0 to 100 with anchor 0.5, an edge at
    // 20 gives -30.
    const Vector2 offsetMin = rect.Min() - (area.Min() + area.Size() * target.AnchorMin());
    const Vector2 offsetMax = rect.Max() - (area.Min() + area.Size() * target.AnchorMax());
    target.SetOffsets(offsetMin, offsetMax);
    target.SetAnchoredPosition((offsetMin + offsetMax) / 2 + (target.Pivot() * 2 - Vector2::One()) * rect.Size() / 2);
}

void ApplyPosition(RectTransform& target, const Rect& rect) {
    const Vector2 pivot = rect.Min() + rect.Size() * target.Pivot();
    target.SetLocalPosition({pivot.x, pivot.y, target.LocalPosition().z});
}

} // namespace Nivora::UIExtension::Extensions
