#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// Has the camera beside it draw into the property's texture.
class CameraRenderTextureBinder : public DataBinding::Binder<Ptr<RenderTexture>> {
protected:
    void OnAwake() override { m_Camera = GetComponent<Camera>(); }
    void OnValueChanged(const Ptr<RenderTexture>& texture) override;

private:
    Handle<Camera> m_Camera;
};

} // namespace Velk
