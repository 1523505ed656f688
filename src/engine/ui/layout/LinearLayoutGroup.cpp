/*
 * Lines children up along one axis and fits each one separately on the other. `Measure` adds up or
 * compares their sizes for the group's totals; `SetLayout` then shares out the rectangle's actual
 * size, going by those totals along the main axis. Both ask `SizesOf` for a child's wishes, so
 * measuring and placing agree, and `PlaceInSpace` decides whether the child fills its space or is
 * only aligned in it.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Engine {

VELK_REGISTER(LinearLayoutGroup) {
    VELK_FIELDS(m_Spacing, m_ChildControlWidth, m_ChildControlHeight, m_ChildForceExpandWidth, m_ChildForceExpandHeight,
                m_ChildScaleWidth, m_ChildScaleHeight);
}

VELK_REGISTER(HorizontalLayoutGroup) {}

VELK_REGISTER(VerticalLayoutGroup) {}

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    SetLayoutField(m_ChildControlWidth, width);
    SetLayoutField(m_ChildControlHeight, height);
}

void LinearLayoutGroup::SetForceChildExpand(bool width, bool height) {
    SetLayoutField(m_ChildForceExpandWidth, width);
    SetLayoutField(m_ChildForceExpandHeight, height);
}

void LinearLayoutGroup::SetUseChildScale(bool width, bool height) {
    SetLayoutField(m_ChildScaleWidth, width);
    SetLayoutField(m_ChildScaleHeight, height);
}

LayoutSizes LinearLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    // Minimum and preferred are the same for an uncontrolled child, so a tight group cannot shrink
    // its space.
    const float own = child.SizeDelta()[axis];
    LayoutSizes sizes =
        ControlsChildSize(axis) ? Layout::SizesOf(*child.GetSceneObject(), axis) : LayoutSizes{own, own, 0};
    if (ForcesChildExpand(axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

float LinearLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    return UsesChildScale(axis) ? child.LocalScale()[axis] : 1;
}

LayoutSizes LinearLayoutGroup::Measure(int axis) {
    const bool isAlong = axis == m_MainAxis;
    const auto combine = [&](float total, float size) { return isAlong ? total + size : std::max(total, size); };
    LayoutSizes total{0, 0, 0};
    for (const Handle<RectTransform>& child : LaidOutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        total = {combine(total.minimum, sizes.minimum * scale), combine(total.preferred, sizes.preferred * scale),
                 combine(total.flexible, sizes.flexible * scale)};
    }
    // With padding 5 on each side and spacing 10, children of 50 and 70 want 50 + 70 + 10 + 10 =
    // 140 along the main axis and 70 + 10 = 80 across it.
    const int gaps = isAlong ? std::max(static_cast<int>(LaidOutChildren().size()) - 1, 0) : 0;
    const float fixed = Padding().Total(axis) + m_Spacing * static_cast<float>(gaps);
    return {total.minimum + fixed, std::max(total.minimum, total.preferred) + fixed, total.flexible};
}

void LinearLayoutGroup::SetLayout(int axis) {
    if (axis == m_MainAxis) {
        PlaceAlong(axis);
    } else {
        PlaceAcross(axis);
    }
}

void LinearLayoutGroup::PlaceInSpace(RectTransform& child, int axis, float start, float space) const {
    if (ControlsChildSize(axis)) {
        PlaceChild(child, axis, start, space, ScaleOf(child, axis));
    } else {
        // A space of 100 and a child of 40 leave 60; with an alignment of 0.5 it starts 30 further
        // on.
        const float slack = space - child.SizeDelta()[axis];
        PlaceChild(child, axis, start + slack * AlignmentOn(axis), std::nullopt, ScaleOf(child, axis));
    }
}

void LinearLayoutGroup::PlaceAlong(int axis) {
    const float size = GetRectTransform()->Size()[axis];
    const LayoutSizes total = GetLayoutSizes(axis);
    const float surplus = std::max(size - total.preferred, 0.0f);
    const float perFlexible = total.flexible > 0 ? surplus / total.flexible : 0;
    // Between the two totals, children all go equally far from minimum to preferred: without
    // padding or spacing, wishes of 40 to 80 and 60 to 100 in a size of 140 become 60 and 80.
    const float towardsPreferred = Math::InverseLerp(total.minimum, total.preferred, size);

    // Flexible children use up the surplus, so alignment matters only when there are none.
    const bool isAligned = surplus > 0 && total.flexible == 0;
    float position = isAligned ? StartOffset(axis, total.preferred - Padding().Total(axis)) : Padding().Leading(axis);
    for (const Handle<RectTransform>& child : LaidOutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float space = Math::Lerp(sizes.minimum, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        PlaceInSpace(*child, axis, position, space);
        position += space * ScaleOf(*child, axis) + m_Spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(int axis) {
    const float size = GetRectTransform()->Size()[axis];
    const float inner = size - Padding().Total(axis);
    for (const Handle<RectTransform>& child : LaidOutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        // The minimum wins over the room there is: inside 100, a child with preferred 140 gets
        // 100, but 120 if that is its minimum.
        const float space = std::max(std::min(inner, sizes.flexible > 0 ? size : sizes.preferred), sizes.minimum);
        PlaceInSpace(*child, axis, StartOffset(axis, space * ScaleOf(*child, axis)), space);
    }
}

} // namespace Engine
