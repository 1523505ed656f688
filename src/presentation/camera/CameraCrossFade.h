#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Velk {

/// A still of one camera's frame, taken when the fade is made, for a cross-fade from it to what the camera shows
/// next. The fade draws nothing yet: it ends at once and never reports itself complete.
class CameraCrossFade final : public Object {
public:
    /// Draws one frame of the camera into a new screen-sized texture without depth buffer.
    explicit CameraCrossFade(const Handle<Camera>& camera);

    Routine CrossFade(Handle<Camera> camera, float time);
    bool IsComplete() const { return m_IsComplete; }
    const Ptr<RenderTexture>& PreviousTexture() const { return previousTexture; }

private:
    Ptr<RenderTexture> previousTexture;
    bool m_IsComplete = false;
};

} // namespace Velk
