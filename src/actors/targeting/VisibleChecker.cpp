#include "actors/targeting/VisibleChecker.h"

#include "actors/character/Character.h"
#include "actors/targeting/TargetingLinks.h"
#include "engine/core/Clock.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

bool VisibleChecker::Check(const Character& character) {
    if (!IsOnCamera(character))
        return false;
    return Check(character.UniqueId(), PushBackCapsulePosition(character), IGNORE_MASK);
}

bool VisibleChecker::Check(int32_t id, Vector3 targetPosition, int ignoreMask) {
    const double now = Clock::Time();
    if (const auto found = m_RaycastTime.find(id); found != m_RaycastTime.end() && now - found->second < m_Interval)
        return false;
    m_RaycastTime[id] = now;
    const Handle<Camera> camera = FindMainCamera();
    if (!camera)
        return false;
    const Vector3 from = camera->GetTransform()->Position();
    const float distance = Vector3::Distance(from, targetPosition);
    const int count = Physics::Raycast(Ray{from, targetPosition - from}, m_RaycastResult, distance,
                                       {.layerMask = ~ignoreMask, .hitTriggers = true});
    for (int i = 0; i < count; ++i)
        if (m_RaycastResult[static_cast<std::size_t>(i)].collider &&
            !m_RaycastResult[static_cast<std::size_t>(i)].collider->IsTrigger())
            return false;
    return true;
}

} // namespace Velk
