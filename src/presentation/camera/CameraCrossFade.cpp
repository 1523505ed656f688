/*
 * Captures the still by pointing the camera at the texture for one extra render, then hands the
 * camera its usual target back; the fade routine returns without waiting.
 */
#include "presentation/camera/CameraCrossFade.h"

#include "engine/window/Screen.h"

namespace Velk {

CameraCrossFade::CameraCrossFade(const Handle<Camera>& camera)
    : previousTexture(Make<RenderTexture>(Screen::Width(), Screen::Height(), /*depthBits=*/0)) {
    if (!camera)
        return;
    const Ptr<RenderTexture> usualTarget = std::exchange(camera->targetTexture, previousTexture);
    camera->Render();
    camera->targetTexture = usualTarget;
}

Routine CameraCrossFade::CrossFade(Handle<Camera> /*camera*/, float /*time*/) {
    co_return;
}

} // namespace Velk
