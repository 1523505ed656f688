#pragma once

#include "engine/ui/events/PointerEvent.h"

namespace Velk {

/// A finger that the gamepad works: it sends the UI's pointer events to whatever is on top at a point of the screen.
class EmulatedPointer {
public:
    EmulatedPointer();

    /// Moves there, and returns the object under it.
    Handle<SceneObject> Raycast(Vector2 screenPoint);
    /// Sends the pointer down to the last hit, and returns the object that took it.
    Handle<SceneObject> Press();
    /// Ends that press with a click.
    void Click(const Handle<SceneObject>& pressTaker);
    /// The first result whose object exists, or an empty one.
    static RaycastResult FindFirstRaycast(std::span<const RaycastResult> results);

    PointerEvent event;

private:
    std::vector<RaycastResult> m_RaycastResultCache;
};

} // namespace Velk
