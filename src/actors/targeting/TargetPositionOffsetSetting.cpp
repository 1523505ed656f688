/*
 * Turns the stored offsets into world positions through the node's transform; without a node the
 * offset itself is returned unchanged.
 */
#include "actors/targeting/TargetPositionOffsetSetting.h"

namespace Velk {

VELK_REGISTER(TargetPositionOffsetSetting) {
    VELK_FIELDS(m_Node, m_Offset, m_BulletOffset);
}

Vector3 TargetPositionOffsetSetting::GetPosition() const {
    return m_Node ? m_Node->TransformPoint(m_Offset) : m_Offset;
}

Vector3 TargetPositionOffsetSetting::GetBulletTargetPosition() const {
    return m_Node ? m_Node->TransformPoint(m_BulletOffset) : m_BulletOffset;
}

} // namespace Velk
