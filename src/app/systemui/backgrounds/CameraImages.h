#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

class IHasTargetCamera {
public:
    virtual ~IHasTargetCamera() = default;
    virtual void SetTargetCamera(const Handle<Camera>& camera) = 0;
};

/// Shows one frame of a camera, taken each time it is enabled. Without a camera it shows nothing.
class ScreenCaptureRawImage final : public Component, public IHasTargetCamera {
public:
    void SetTargetCamera(const Handle<Camera>& camera) override { m_TargetCamera = camera; }

private:
    VELK_REFLECT(ScreenCaptureRawImage);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Capture();

    Handle<RawImage> m_RawImage;
    Handle<Camera> m_TargetCamera;
    Ptr<RenderTexture> m_RenderTexture;
};

/// On a camera's object: renders it once into a texture of an image's size, then deactivates the object.
class UIRenderCreater final : public Component {
public:
    Ptr<RenderTexture> renderTexture;

private:
    VELK_REFLECT(UIRenderCreater);

    void WhenCreated() override;

    Handle<RawImage> m_Image;
    Handle<Camera> m_Camera;
};

/// A canvas scaler that measures what its canvas's camera draws to, in place of the screen.
class CanvasScalerRenderTexture final : public CanvasScaler {
private:
    Vector2 MeasureTarget() const override;
};

} // namespace Velk
