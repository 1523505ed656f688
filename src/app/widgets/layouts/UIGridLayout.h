#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Velk {

class IUILayoutElement {
public:
    virtual ~IUILayoutElement() = default;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
};

class IUILayoutElementList {
public:
    virtual ~IUILayoutElementList() = default;
    virtual int Count() const = 0;
    virtual Ptr<IUILayoutElement> Get(int index) const = 0;

    Action<Ptr<IUILayoutElement>> OnAddFirst;
    Action<Ptr<IUILayoutElement>> OnAddLast;
    Action<Ptr<IUILayoutElement>> OnRemoveFirst;
    Action<Ptr<IUILayoutElement>> OnRemoveLast;
};

/// Knows where the elements of a list go, without their having to exist.
class IUILayout {
public:
    virtual ~IUILayout() = default;
    virtual Vector2 SizeDelta() const = 0;
    /// The first and the last index in view.
    virtual std::pair<int, int> CalcVisibleRange(Vector2 viewportSize) const = 0;
    virtual void ApplyPosition(RectTransform& item, int index) const = 0;
    virtual Rect GetElementRect(int index) const = 0;
};

/// Equal cells from the top left. The start corner only chooses which paddings apply.
class UIGridLayout : public UIComponent, public IUILayout {
public:
    VELK_MEMBER_ENUM(Constraint, FixedColumnCount = 0, FixedRowCount = 1);

    void Setup(const Ptr<IUILayoutElementList>& elementList) { SetTotalElementCount(elementList->Count()); }
    void SetTotalElementCount(int count);
    void SetElementSize(Vector2 size) { ElementSize = size; }
    void CalcAxisElementCount();
    void ApplyRectSize() { GetRectTransform()->SetSizeDelta(SizeDelta()); }

    Vector2Int IndexToCell(int index) const;
    /// Its top left corner.
    Vector2 CellToPosition(Vector2Int cell) const;

    Vector2 SizeDelta() const override;
    std::pair<int, int> CalcVisibleRange(Vector2 viewportSize) const override;
    void ApplyPosition(RectTransform& item, int index) const override;
    Rect GetElementRect(int index) const override;

    Vector2 ElementSize;
    int TotalElementCount = 0;
    int FlexibleCount = 0;
    int ColumnCount = 0;
    int RowCount = 0;

private:
    VELK_REFLECT(UIGridLayout);

    Vector2 m_Spacing;
    RectOffset m_Padding;
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    Constraint m_Constraint = Constraint::FixedColumnCount;
    int m_ConstraintCount = 1;
};

/// Reports which elements of the IUILayout below it are inside its rectangle. Without one it says so once, when it is
/// created, and reports nothing.
class UILayoutViewport : public UIComponent {
public:
    Vector2 ViewportSize() const { return GetRectTransform()->Size(); }
    void RefreshViewRange(bool isForce);

    Action<int, int> onChangeVisibleRange;

protected:
    void WhenCreated() override;

private:
    void UpdateStep() override { RefreshViewRange(false); }

    Handle<IUILayout> m_Layout;
    std::pair<int, int> m_VisibleRange;
};

} // namespace Velk
