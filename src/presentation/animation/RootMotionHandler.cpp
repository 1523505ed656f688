/*
 * Holds the receivers of an animator's root motion: one module wipes the deltas, one component
 * relays the event to a handler, and another adds the deltas to its own transform. A separate job
 * copies named animator floats into an array.
 */
#include "presentation/animation/RootMotionHandler.h"

#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(RootMotionHandler) {}

VELK_REGISTER(AdditiveRootMotion) {}

void IgnoreRootMotion::Apply(Vector3& deltaPosition, Quaternion& deltaRotation) {
    // What the character gives is its own: no displacement, and its turn.
    if (m_Keeps == Keeps::OwnTurn)
        return;
    deltaPosition = Vector3::Zero();
    deltaRotation = Quaternion::Identity();
}

void RootMotionHandler::WhenRootMoved() {
    // The handler is held weakly, so once it is gone the event is dropped.
    if (m_Handler)
        m_Handler->OnRootMotion();
}

const Engine::PrefetchBatch* RootMotionHandler::RootMotionLines() const {
    const IRootMotionHandler* handler = m_Handler.Get();
    return handler ? handler->RootMotionLines() : nullptr;
}

void AdditiveRootMotion::WhenRootMoved() {
    Transform& transform = *GetTransform();
    // The position delta is added unrotated, in the parent's space, while the rotation delta is
    // multiplied on the right, about the object's own axes.
    transform.SetLocalPosition(transform.LocalPosition() + m_Animator->DeltaPosition());
    transform.SetLocalRotation(transform.LocalRotation() * m_Animator->DeltaRotation());
}

void PropertyStreamHandleJob::ProcessAnimation(const Animator& animator) {
    // Keeps both arrays parallel: DataContainer[i] is the value named by CustomParamHandles[i].
    DataContainer.resize(CustomParamHandles.size());
    std::ranges::transform(CustomParamHandles, DataContainer.begin(),
                           [&](const std::string& name) { return animator.GetFloat(name); });
}

} // namespace Velk
