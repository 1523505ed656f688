#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Velk {

/// An element of a recycling list.
class IScrollElement {
public:
    virtual ~IScrollElement() = default;
    virtual Handle<RectTransform> GetRectTransform() const = 0;
};

/// An element of a drumroll that selects itself when it is tapped, by calling `OnClick` with its index.
class IDrumrollElement {
public:
    virtual ~IDrumrollElement() = default;
    virtual void SetOnClick(const Action<int>& onClick) = 0;
    virtual void SetIndex(int index) = 0;
};

/// Is told when the gamepad's stick stops scrolling it.
class IHasOnScrollEndInterporate {
public:
    virtual ~IHasOnScrollEndInterporate() = default;
    virtual void OnEnd() = 0;
};

/// A control that opens a list.
class IHasPopupScrollRect {
public:
    virtual ~IHasPopupScrollRect() = default;
    virtual Handle<ScrollRect> GetScrollRect() const = 0;
};

} // namespace Velk
