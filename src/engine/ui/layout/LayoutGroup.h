#pragma once

#include "engine/text/TextSettings.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

/// Places its object's active children, from the top left. A subclass measures them in `Measure` and places them in
/// `SetLayout`; positions there are distances right of the left edge and down from the top edge.
class LayoutGroup : public LayoutComponent, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { SetLayoutField(m_Padding, padding); }
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutField(m_ChildAlignment, alignment); }

    void CalculateLayoutInput(int axis) final;
    LayoutSizes GetLayoutSizes(int axis) final { return m_Totals.at(static_cast<std::size_t>(axis)); }

protected:
    /// What the group wants for its children, padding included.
    virtual LayoutSizes Measure(int axis) = 0;

    /// The children of the present pass.
    const std::vector<Handle<RectTransform>>& LaidOutChildren() const { return m_Children; }
    float AlignmentOn(int axis) const { return AnchorFractions(m_ChildAlignment)[axis]; }
    /// Where content of that size starts when it is aligned inside the padding.
    float StartOffset(int axis, float contentSize) const;
    /// Without a size the child keeps its own.
    static void PlaceChild(RectTransform& child, int axis, float position, std::optional<float> size, float scale = 1);

    void WhenChildrenChanged() override { SetLayoutDirty(); }

private:
    VELK_REFLECT(LayoutGroup);

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;

    std::vector<Handle<RectTransform>> m_Children;
    std::array<LayoutSizes, 2> m_Totals;
};

} // namespace Engine
