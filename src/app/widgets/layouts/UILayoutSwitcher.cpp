/*
 * Moves a set of HUD rectangles into the placements stored for one layout, then has the safe area
 * found below resize itself. The switcher hands the layout to its containers, and each picks a
 * placement by the layout's number and writes it to its target.
 */
#include "app/widgets/layouts/UILayoutSwitcher.h"

#include "app/systemui/SafeArea.h"

namespace Velk {

VELK_REGISTER(TransformContainer) {
    VELK_FIELDS(m_AnchorMin, m_AnchorMax, m_Pivot, m_AnchoredPosition, m_LocalRotation, m_LocalScale);
}

TransformContainer::TransformContainer(const RectTransform& target)
    : m_AnchorMin(target.AnchorMin()), m_AnchorMax(target.AnchorMax()), m_Pivot(target.Pivot()),
      m_AnchoredPosition(target.AnchoredPosition()), m_LocalRotation(target.LocalRotation()),
      m_LocalScale(target.LocalScale()) {}

void TransformContainer::Apply(RectTransform& target) const {
    target.SetAnchors(m_AnchorMin, m_AnchorMax);
    target.SetPivot(m_Pivot);
    target.SetAnchoredPosition(m_AnchoredPosition);
    target.SetLocalRotation(m_LocalRotation);
    target.SetLocalScale(m_LocalScale);
}

VELK_REGISTER(UIStyleConditionContainer) {
    VELK_FIELDS(m_Target, m_Containers, m_CachedParent);
}

void UIStyleConditionContainer::TypeApply(UILayout type) const {
    if (m_Target) {
        // With a target set, `at` throws when the layout's number has no entry; without one the
        // list may stay empty.
        m_Containers.at(ToNumber(type)).Apply(*m_Target);
    }
}

VELK_REGISTER(UILayoutSwitcher) {
    VELK_FIELDS(m_Containers, m_CurrentType);
}

void UILayoutSwitcher::TypeApplyAll(UILayout type) {
    // Returning before m_CurrentType is written keeps the last real layout on record.
    if (type == UILayout::NONE) {
        return;
    }
    m_CurrentType = type;
    for (const UIStyleConditionContainer& container : m_Containers) {
        container.TypeApply(type);
    }
    if (const Handle<SafeAreaRoot> root = GetComponentInChildren<SafeAreaRoot>()) {
        root->Resize();
    }
}

} // namespace Velk
