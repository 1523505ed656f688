#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up in a row or a column. On an axis that it controls it gives them the size they want; on any
/// other they keep their own. Force-expand shares the spare room among all of them, and child scaling counts their
/// scale.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetLayoutField(m_Spacing, spacing); }
    bool ControlsChildSize(int axis) const { return axis == 0 ? m_ChildControlWidth : m_ChildControlHeight; }
    void SetControlChildSize(bool width, bool height);
    bool ForcesChildExpand(int axis) const { return axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight; }
    void SetForceChildExpand(bool width, bool height);
    bool UsesChildScale(int axis) const { return axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight; }
    void SetUseChildScale(bool width, bool height);

    void SetLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : m_MainAxis(mainAxis) {}
    LayoutSizes Measure(int axis) override;

    float m_Spacing = 0;
    bool m_ChildControlWidth = false;
    bool m_ChildControlHeight = false;
    bool m_ChildForceExpandWidth = false;
    bool m_ChildForceExpandHeight = false;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;

private:
    VELK_REFLECT(LinearLayoutGroup);

    LayoutSizes SizesOf(const RectTransform& child, int axis) const;
    float ScaleOf(const RectTransform& child, int axis) const;
    void PlaceInSpace(RectTransform& child, int axis, float start, float space) const;
    void PlaceAlong(int axis);
    void PlaceAcross(int axis);

    int m_MainAxis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace Engine
