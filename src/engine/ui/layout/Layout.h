#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

/// The room that an element wants along one axis. A negative value leaves that one to the object's other elements.
struct LayoutSizes {
    float minimum = -1;
    float preferred = -1;
    /// Its share of the room that is left once everything has its preferred size.
    float flexible = -1;
};

/// A component that has a say in its object's size. Axis 0 is x and 1 is y; widths are settled before heights are
/// asked.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called once in a layout pass, after the children's and before `GetLayoutSizes`.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual LayoutSizes GetLayoutSizes(int axis) = 0;
    /// On one object the highest priority wins, and among equals the largest value.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes its own rectangle.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
};

/// A component that places its object's children.
class ILayoutGroup : public ILayoutController {};

namespace Layout {

/// What the enabled elements on the object want together: none of it negative, and preferred at least minimum.
LayoutSizes SizesOf(const SceneObject& object, int axis);

/// Has the layout that the object takes part in rebuilt before the next drawing. Nothing when it takes part in none.
void MarkOutdated(const SceneObject& object);
void RebuildOutdated();
/// Lays out the rectangle and everything active below it, now.
void RebuildNow(const RectTransform& rect);

} // namespace Layout
} // namespace Engine
