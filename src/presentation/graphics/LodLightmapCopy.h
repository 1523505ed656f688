#pragma once

#include "engine/render/Renderer.h"

namespace Velk {

/// Gives the renderers of lower levels of detail the baked light of the top level, a few each frame. A renderer's
/// baked light is "_LightmapIndex" and "_LightmapScaleOffset" in its property block.
class LodLightmapCopy : public Component {
public:
    static constexpr int FRAME_LOD_COPY = 24;

    struct LodCopyInfo {
        std::vector<Handle<Renderer>> destRenderers;
    };

    struct LodCopyObject {
        /// Activated once its renderers are done.
        Handle<SceneObject> sceneObject;
        std::vector<Handle<Renderer>> srcRenderers;
        /// One for each source.
        std::vector<LodCopyInfo> destRenderersList;
    };

    std::vector<LodCopyObject> m_LodCopyObjectList;

protected:
    void WhenCreated() override { StartRoutine(Copy(m_LodCopyObjectList)); }

private:
    static Routine Copy(std::vector<LodCopyObject> objects);
};

} // namespace Velk
