/*
 * Tests whether the camera has a clear line to a character, at a limited rate per id. The cheap
 * answers come first: the interval, then the projection, and only then a raycast to the
 * character's pushed-back capsule position. The raycast overload records its time in a map that
 * the interval test reads, so asking uses up the turn.
 */
#include "actors/targeting/VisibleChecker.h"

#include "actors/character/Character.h"
#include "actors/targeting/TargetingLinks.h"
#include "engine/core/Clock.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

bool VisibleChecker::Check(const Character& character) {
    const Handle<Camera> camera = FindMainCamera();
    const std::optional<ViewportProjection> view =
        camera ? std::optional<ViewportProjection>(std::in_place, *camera) : std::nullopt;
    return Check(character, view ? &*view : nullptr);
}

bool VisibleChecker::Check(const Character& character, const ViewportProjection* view) {
    // The interval answers first: it says no whatever the camera sees, and most tests of a frame fall within it.
    const int32_t id = character.UniqueId();
    if (!view || IsWithinInterval(id) || !IsOnCamera(character, *view))
        return false;
    return Check(id, PushBackCapsulePosition(character), IGNORE_MASK);
}

bool VisibleChecker::IsWithinInterval(int32_t id) const {
    const auto found = m_RaycastTime.find(id);
    return found != m_RaycastTime.end() && Clock::Time() - found->second < m_Interval;
}

bool VisibleChecker::Check(int32_t id, Vector3 targetPosition, int ignoreMask) {
    if (IsWithinInterval(id))
        return false;
    // Recorded before the camera lookup and the raycast, so a blocked or cameraless test also
    // starts the interval. With an interval of 0.5, a test at 10.0 makes one at 10.3 answer false.
    m_RaycastTime[id] = Clock::Time();
    const Handle<Camera> camera = FindMainCamera();
    if (!camera)
        return false;
    const Vector3 from = camera->GetTransform()->Position();
    const float distance = Vector3::Distance(from, targetPosition);
    const int count = Physics::Raycast(Ray{from, targetPosition - from}, m_RaycastResult, distance,
                                       {.layerMask = ~ignoreMask, .hitTriggers = true});
    // Triggers are among the hits but don't block the view; one solid collider does.
    for (int i = 0; i < count; ++i)
        if (m_RaycastResult[static_cast<std::size_t>(i)].collider &&
            !m_RaycastResult[static_cast<std::size_t>(i)].collider->IsTrigger())
            return false;
    return true;
}

} // namespace Velk
