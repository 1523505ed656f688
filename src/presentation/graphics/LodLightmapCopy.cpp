/*
 * Copies two lightmap properties from source renderers to their paired destinations in a routine
 * that spreads the work over frames. WhenCreated starts it with the component's list, and each
 * object is switched on after its last pair.
 */
#include "presentation/graphics/LodLightmapCopy.h"

#include "engine/scene/SceneObject.h"

namespace Velk {

namespace {

const PropertyId INDEX = "_LightmapIndex";
const PropertyId SCALE_OFFSET = "_LightmapScaleOffset";

// The destination's block is read, changed and written back whole, so its other properties
// survive.
void CopyLightmap(const Renderer& source, Renderer& destination) {
    PropertyBlock block = destination.GetPropertyBlock();
    for (const PropertyId property : {INDEX, SCALE_OFFSET})
        block.SetVector(property, source.GetPropertyBlock().GetVector(property));
    destination.SetPropertyBlock(block);
}

} // namespace

VELK_REGISTER(LodLightmapCopy::LodCopyInfo) {
    VELK_FIELDS(destRenderers);
}

VELK_REGISTER(LodLightmapCopy::LodCopyObject) {
    VELK_FIELDS(sceneObject, srcRenderers, destRenderersList);
}

VELK_REGISTER(LodLightmapCopy) {
    VELK_FIELDS(m_LodCopyObjectList);
}

// Taken by value: the routine outlives the call that starts it and needs its own list across
// frames.
Routine LodLightmapCopy::Copy(std::vector<LodCopyObject> objects) {
    int copies = 0;
    for (const LodCopyObject& object : objects) {
        for (std::size_t index = 0; index < object.srcRenderers.size(); ++index) {
            for (const Handle<Renderer>& destination : object.destRenderersList.at(index).destRenderers) {
                if (destination && object.srcRenderers[index])
                    CopyLightmap(*object.srcRenderers[index], *destination);
                // The count runs on across objects and includes pairs skipped as empty; 50
                // destinations pause after 24 and 48.
                if (++copies % FRAME_LOD_COPY == 0)
                    co_await NextFrame();
            }
        }
        if (object.sceneObject)
            object.sceneObject->SetActive(true);
    }
}

} // namespace Velk
