/*
 * Picks a target if none is set, then turns the object towards it in AfterFrameStep.
 */
#include "presentation/effects/props/Billboard.h"

#include "engine/render/Camera.h"

namespace Velk {

VELK_REGISTER(Billboard) {
    VELK_FIELDS(type, targetTrans);
}

void Billboard::AfterFrameStep() {
    // Looked up again on later frames while there is no main camera. Once found, the target is
    // kept, even if another camera becomes the main one.
    if (!targetTrans && Camera::Main())
        targetTrans = Camera::Main()->GetTransform();
    if (targetTrans)
        UpdateRotation(*targetTrans);
}

void Billboard::UpdateRotation(const Transform& target) {
    // A vertical billboard aims at its own height: at y 1 with a target at y 5 it looks at y 1, so
    // it turns without tilting.
    Vector3 point = target.Position();
    if (type == BillboardType::Vertical)
        point.y = GetTransform()->Position().y;
    GetTransform()->LookAt(point);
}

} // namespace Velk
