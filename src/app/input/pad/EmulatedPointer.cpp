/*
 * Plays a tap through one shared PointerEvent: Raycast records the position and the top hit, Press
 * copies them as the start of the press, and Click sends the pointer up and the click. The calls
 * have to come in that order, since each reads what the one before left in the event.
 */
#include "app/input/pad/EmulatedPointer.h"

#include "engine/core/Clock.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UIEvents.h"

namespace Velk {

EmulatedPointer::EmulatedPointer() {
    event.pointerId = 1;
    event.clickCount = 1;
}

Handle<SceneObject> EmulatedPointer::Raycast(Vector2 screenPoint) {
    event.position = screenPoint;
    event.clickTime = static_cast<float>(Clock::UnscaledTime());
    // Cleared first, so that without a current event system the search below finds nothing and the
    // hit is empty, not a stale one.
    m_RaycastResultCache.clear();
    if (const Handle<EventSystem> events = EventSystem::Current())
        events->RaycastAll(event, m_RaycastResultCache);
    event.currentRaycast = FindFirstRaycast(m_RaycastResultCache);
    return event.currentRaycast.object;
}

Handle<SceneObject> EmulatedPointer::Press() {
    event.pressPosition = event.position;
    event.pressRaycast = event.currentRaycast;
    event.rawPressedObject = event.currentRaycast.object;
    event.eligibleForClick = true;
    return UIEvents::SendUp(event.rawPressedObject, &IPointerDownHandler::OnPointerDown, event);
}

void EmulatedPointer::Click(const Handle<SceneObject>& pressTaker) {
    event.clickObject = UIEvents::FindHandler<IPointerClickHandler>(event.rawPressedObject);
    // If nothing took the press, the object that handles the click gets the pointer up as well.
    event.pressedObject = pressTaker ? pressTaker : event.clickObject;
    UIEvents::Send(event.pressedObject, &IPointerUpHandler::OnPointerUp, event);
    UIEvents::Send(event.clickObject, &IPointerClickHandler::OnPointerClick, event);
}

RaycastResult EmulatedPointer::FindFirstRaycast(std::span<const RaycastResult> results) {
    const auto found = std::ranges::find_if(results, [](const RaycastResult& result) { return !!result.object; });
    return found != results.end() ? *found : RaycastResult();
}

} // namespace Velk
