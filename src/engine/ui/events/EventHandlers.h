#pragma once

#include "engine/ui/events/PointerEvent.h"

// A component receives a UI event, while it is active and enabled, by implementing its interface. Events that an object
// does not handle go up the hierarchy. UIEvents.h sends these and any interface of the same shape.

namespace Engine {

/// Sent to the object under the pointer and to each of its ancestors, as the pointer comes onto them.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Sent to the object that took the press, also when a drag of another object takes the pointer from it.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// The pointer was released over the object on which it was pressed.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Sent at the press to the object that a drag would go to. It may hand the drag on by setting `dragObject` to an
/// object further up, which is offered it next.
class IPotentialDragHandler {
public:
    virtual ~IPotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

/// The nearest object with this interface gets all the events of a drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

/// A dragged pointer was released over the object; `dragObject` is what was dragged.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(UIEvent& event) = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(UIEvent& event) = 0;
};

/// Sent to the selected object when Escape is pressed.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(UIEvent& event) = 0;
};

} // namespace Engine
