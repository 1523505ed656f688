/*
 * Lets an object state its own wishes to the layout, or take on the size that its elements ask
 * for. Every setter goes through `SetLayoutField`, which stores the value and marks the layout
 * outdated only if it changed; enabling, disabling and a new parent mark it too. Nothing is
 * measured here: a layout pass reads the values later through `GetLayoutSizes` and `SetLayout`.
 */
#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// A component whose every change outdates the layout that its object takes part in.
class LayoutComponent : public UIComponent {
public:
    void FieldsWritten() override;

protected:
    void SetLayoutDirty();
    // `T` is deduced from the field alone, and the value converts to it.
    template <class T>
    void SetLayoutField(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) {
            SetLayoutDirty();
        }
    }

    void WhenEnabled() override { SetLayoutDirty(); }
    // Goes past `SetLayoutDirty`, whose check for an enabled component would drop the mark from
    // one that has just been disabled.
    void WhenDisabled() override { Layout::MarkOutdated(*GetSceneObject()); }
    void WhenParentChanged() override { SetLayoutDirty(); }
};

/// Overrides the sizes that its object wants (a negative one overrides nothing), or takes it out of its group.
class LayoutElement : public LayoutComponent, public ILayoutElement {
public:
    bool IgnoresLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutField(m_IgnoreLayout, ignore); }
    float MinWidth() const { return m_MinWidth; }
    void SetMinWidth(float width) { SetLayoutField(m_MinWidth, width); }
    float MinHeight() const { return m_MinHeight; }
    void SetMinHeight(float height) { SetLayoutField(m_MinHeight, height); }
    float PreferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float width) { SetLayoutField(m_PreferredWidth, width); }
    float PreferredHeight() const { return m_PreferredHeight; }
    void SetPreferredHeight(float height) { SetLayoutField(m_PreferredHeight, height); }
    float FlexibleWidth() const { return m_FlexibleWidth; }
    void SetFlexibleWidth(float share) { SetLayoutField(m_FlexibleWidth, share); }
    float FlexibleHeight() const { return m_FlexibleHeight; }
    void SetFlexibleHeight(float share) { SetLayoutField(m_FlexibleHeight, share); }

    LayoutSizes GetLayoutSizes(int axis) override;
    int LayoutPriority() const override { return m_Priority; }

private:
    VELK_REFLECT(LayoutElement);

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
    // Above the 0 that `ILayoutElement` gives by default, so these sizes win over those of a
    // layout group on the same object.
    int m_Priority = 1;
};

// Unconstrained leaves the rectangle's size on that axis alone.
VELK_ENUM(SizeFit, Unconstrained = 0, Minimum = 1, Preferred = 2);

/// Gives its rectangle the size that the object's elements want.
class SizeFitter : public LayoutComponent, public ILayoutController {
public:
    SizeFit HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(SizeFit fit) { SetLayoutField(m_HorizontalFit, fit); }
    SizeFit VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(SizeFit fit) { SetLayoutField(m_VerticalFit, fit); }

    void SetLayout(int axis) override;

private:
    VELK_REFLECT(SizeFitter);

    SizeFit m_HorizontalFit = SizeFit::Unconstrained;
    SizeFit m_VerticalFit = SizeFit::Unconstrained;
};

} // namespace Engine
