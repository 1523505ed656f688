#pragma once

#include "engine/render/Camera.h"
#include "engine/render/post/StandardEffects.h"

namespace Velk {

/// Spreads the drawing of several cameras over successive frames.
class CameraFrameSwitch : public Component {
    VELK_REFLECT(CameraFrameSwitch);
    void UpdateStep() override;

    std::vector<Handle<Camera>> m_Cameras;
    int m_UpdateCamerasPerFrame = 1;
    /// The group that is shown next.
    int m_Counter = 0;
};

/// Reads a lens from an animated local scale: near clip, far clip and field of view, for the first camera below it.
class MayaCameraConverter : public Component {
protected:
    void WhenCreated() override { m_camera = GetComponentInChildren<Camera>(); }

private:
    void AfterFrameStep() override;

    Handle<Camera> m_camera;
};

/// Lets a clip drive the depth of field of the volume beside it.
class DepthOfFiledFocusObject : public Component {
public:
    float fucutDistance = 1;
    float aperture = 0.1f;
    float focalLength = 30;

protected:
    void WhenStarted() override;

private:
    void UpdateStep() override;

    Ptr<DepthOfField> m_DofParam;
};

} // namespace Velk
