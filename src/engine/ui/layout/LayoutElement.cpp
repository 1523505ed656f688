/*
 * Carries out two small layout components: one hands its stored sizes to the layout, the other
 * asks for the object's combined sizes and applies the chosen one to its own rectangle. Their
 * shared base only marks the layout outdated and leaves the work itself to a later pass.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

VELK_REGISTER(LayoutElement) {
    VELK_FIELDS(m_IgnoreLayout, m_MinWidth, m_MinHeight, m_PreferredWidth, m_PreferredHeight, m_FlexibleWidth,
                m_FlexibleHeight, m_Priority);
}

VELK_REGISTER(SizeFitter) {
    VELK_FIELDS(m_HorizontalFit, m_VerticalFit);
}

void LayoutComponent::FieldsWritten() {
    UIComponent::FieldsWritten();
    SetLayoutDirty();
}

void LayoutComponent::SetLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkOutdated(*GetSceneObject());
    }
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) {
    return axis == 0 ? LayoutSizes{m_MinWidth, m_PreferredWidth, m_FlexibleWidth}
                     : LayoutSizes{m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

void SizeFitter::SetLayout(int axis) {
    const SizeFit fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    // An unconstrained axis keeps the size it has.
    if (fit != SizeFit::Unconstrained) {
        const LayoutSizes sizes = Layout::SizesOf(*GetSceneObject(), axis);
        GetRectTransform()->SetSize(axis, fit == SizeFit::Minimum ? sizes.minimum : sizes.preferred);
    }
}

} // namespace Engine
