#pragma once

#include "engine/input/Devices.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

#include <memory>

namespace Engine {

/// Stands in for the touch screen, when it is given to the event system.
class InputSource : public Component {
public:
    virtual int TouchCount() const = 0;
    virtual Touch GetTouch(int index) const = 0;
};

/// Turns fingers and the mouse into UI events, before the other components' update steps, and keeps the selection. A
/// captured mouse has no place on the screen: it presses and hovers nothing, and what it held is let go.
/// A scene with UI needs one; of several, the one enabled first does the work.
class EventSystem : public Component {
public:
    static Handle<EventSystem> Current();

    /// Replaces `results` with everything under the pointer, the topmost first.
    void RaycastAll(const PointerEvent& pointer, std::vector<RaycastResult>& results) const;
    /// The topmost hit, whose object is none when there is nothing.
    RaycastResult RaycastTop(Vector2 screenPoint) const;
    /// For a touch of this frame by its id, or for the mouse.
    bool IsPointerOverUI(int pointerId = PointerEvent::MOUSE_ID) const;

    /// Pressing anything that does not take the selection itself clears it.
    const Handle<SceneObject>& Selected() const { return m_Selected; }
    void SetSelected(const Handle<SceneObject>& object);

    /// How many pixels a pointer moves before its press becomes a drag.
    int DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(int pixels) { m_DragThreshold = pixels; }
    /// When off, a finger that comes down while another is down is ignored.
    bool IsMultiTouchEnabled() const { return m_MultiTouch; }
    void SetMultiTouchEnabled(bool enabled) { m_MultiTouch = enabled; }

    /// None for the devices themselves.
    const Handle<InputSource>& GetInputSource() const { return m_InputSource; }
    void SetInputSource(const Handle<InputSource>& source) { m_InputSource = source; }
    /// Reads the input source and sends what follows from it. A touch that begins again is pressed afresh.
    void Process();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenFocusChanged(bool hasFocus) override;
    void UpdateStep() override;
    int StepOrder() const override { return -1000; }

private:
    VELK_REFLECT(EventSystem);

    void ProcessTouch(const Touch& touch);
    std::shared_ptr<PointerEvent> NewFinger(int id);
    void ProcessMouse();
    void MoveTo(PointerEvent& pointer, Vector2 position);
    void Hover(PointerEvent& pointer, const Handle<SceneObject>& object);
    void Press(PointerEvent& pointer);
    void Drag(PointerEvent& pointer);
    void Release(PointerEvent& pointer);
    void Abandon(PointerEvent& pointer);
    void AbandonAll();
    void AbandonMouse();

    int m_DragThreshold = 10;
    bool m_MultiTouch = true;

    Handle<SceneObject> m_Selected;
    Handle<InputSource> m_InputSource;
    /// Shared, because a handler may make the system drop the very record that it was handed. By id.
    std::vector<std::shared_ptr<PointerEvent>> m_Fingers;
    /// The records of lifted fingers, for the fingers that come down next.
    std::vector<std::shared_ptr<PointerEvent>> m_SpareFingers;
    std::array<PointerEvent, 3> m_MouseButtons;
    /// Kept for its capacity.
    mutable std::vector<RaycastResult> m_TopResults;
    /// The records that released presses were copied into, kept for their capacity; one each for releases sent from
    /// inside another's handlers.
    std::vector<std::unique_ptr<PointerEvent>> m_SpareReleases;
};

} // namespace Engine
