/*
 * Gathers the children that take part in the layout and gives subclasses the arithmetic for
 * placing them. `CalculateLayoutInput` has to run first in a pass, as `SetLayout` works with the
 * children and totals it leaves behind.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

VELK_REGISTER(LayoutGroup) {
    VELK_FIELDS(m_Padding, m_ChildAlignment);
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    m_Children.clear();
    for (const Ptr<SceneObject>& child : GetSceneObject()->Children()) {
        RectTransform* rect = RectTransform::TryOf(*child);
        const Handle<LayoutElement> element = child->GetComponent<LayoutElement>();
        const bool isIgnored = element && element->IsEnabled() && element->IgnoresLayout();
        if (rect && child->IsActiveSelf() && !isIgnored) {
            m_Children.emplace_back(rect);
        }
    }
    m_Totals.at(static_cast<std::size_t>(axis)) = Measure(axis);
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    const float surplus = GetRectTransform()->Size()[axis] - m_Padding.Total(axis) - contentSize;
    return m_Padding.Leading(axis) + surplus * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, std::optional<float> size, float scale) {
    child.SetAnchors({0, 1}, {0, 1});
    if (size) {
        child.SetSize(axis, *size);
    }
    const float extent = child.SizeDelta()[axis] * scale;
    Vector2 anchored = child.AnchoredPosition();
    // The anchors lie in the top left corner and y points up, hence the minus signs: position 10,
    // extent 40 and pivot 0.5 give x 30 or y -30.
    anchored[axis] = axis == 0 ? position + extent * child.Pivot().x : -position - extent * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

} // namespace Engine
