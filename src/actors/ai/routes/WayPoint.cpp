/*
 * A way point answers with the position read at construction, or with its followed transform's
 * current one.
 */
#include "actors/ai/routes/WayPoint.h"

namespace Velk::AI {

WayPoint::WayPoint(const Handle<Transform>& transform, bool follow)
    : m_Position(transform ? transform->Position() : Vector3{}), m_Follow(follow ? transform : nullptr) {}

Vector3 WayPoint::GetPosition() const {
    return m_Follow ? m_Follow->Position() : m_Position;
}

} // namespace Velk::AI
