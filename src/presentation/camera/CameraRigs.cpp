/*
 * Drives cameras from components each frame: one enables its cameras by turns, one turns a local
 * scale into a lens, and one feeds its fields to a depth of field effect.
 */
#include "presentation/camera/CameraRigs.h"

#include "engine/render/post/PostProcessLayer.h"
#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(CameraFrameSwitch) {
    VELK_FIELDS(m_Cameras, m_UpdateCamerasPerFrame);
}

VELK_REGISTER(MayaCameraConverter) {}

VELK_REGISTER(DepthOfFiledFocusObject) {
    VELK_FIELDS(fucutDistance, aperture, focalLength);
}

// With five cameras and two per frame the groups are 0-1, 2-3 and 4; after the third, 3 * 2
// reaches 5 and the counter returns to 0.
void CameraFrameSwitch::UpdateStep() {
    const int groupSize = std::max(m_UpdateCamerasPerFrame, 1);
    for (int index = 0; index < std::ssize(m_Cameras); ++index) {
        if (m_Cameras[index])
            m_Cameras[index]->SetEnabled(index / groupSize == m_Counter);
    }
    if (++m_Counter * groupSize >= std::ssize(m_Cameras))
        m_Counter = 0;
}

void MayaCameraConverter::AfterFrameStep() {
    constexpr float SHALLOWEST_VIEW = 0.3f;
    constexpr float FALLBACK_DEPTH = 0.4f;
    const Vector3 lens = GetTransform()->LocalScale();
    m_camera->nearClip = lens.x;
    // Near 1 and far 1.2 lie under 0.3 apart, so far becomes 1.4.
    m_camera->farClip = std::abs(lens.y - lens.x) < SHALLOWEST_VIEW ? lens.x + FALLBACK_DEPTH : lens.y;
    m_camera->fieldOfView = lens.z;
}

void DepthOfFiledFocusObject::WhenStarted() {
    const Handle<PostProcessVolume> volume = GetComponent<PostProcessVolume>();
    if (volume && volume->profile)
        m_DofParam = volume->profile->GetSetting<DepthOfField>();
}

void DepthOfFiledFocusObject::UpdateStep() {
    // Stays empty when the volume or its profile was absent at the start.
    if (!m_DofParam)
        return;
    m_DofParam->focusDistance = fucutDistance;
    m_DofParam->aperture = aperture;
    m_DofParam->focalLength = focalLength;
}

} // namespace Velk
