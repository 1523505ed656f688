#pragma once

#include "presentation/camera/CameraBehaviour.h"

namespace Velk {

/// Frames the player from the authored angle of the town camera zone the camera is in, or the town's own angle
/// outside every zone, and glides to it.
class TownCamera final : public CameraBehaviourBase {
public:
    using CameraBehaviourBase::CameraBehaviourBase;

    /// Without the town's own angle it gives way to the follow camera at once.
    void Enter() override;
    void OnExecute() override;

    /// Writes an angle into the placement the camera glides to: `Vertical` and `Horizontal` 90 look back along +z.
    void ApplyTownInfo(const CameraTownInfo& info);
    void SetCurrentTransformImmediately();
    /// Moves the placement towards its target; the rotations and the offset at `dt / smoothTime`, the focus at
    /// `dt` over the follow setting's look-at smoothing.
    void UpdateCurrentTransform(float smoothTime);
    /// The camera sits `distance` in front of the focus along the placement's rotation and looks back at it.
    void UpdateProperty();

    const CameraTransform& CurrentTransform() const { return m_CurrentTransform; }
    Vector3 CurrentTargetPosition() const { return m_CurrentTargetPosition; }
    float LastSmoothTime() const { return lastSmoothTime; }

private:
    const CameraTownInfo& CurrentInfo() const;

    CameraTransform m_CurrentTransform;
    Vector3 m_CurrentTargetPosition;
    float lastSmoothTime = -1;
};

} // namespace Velk
