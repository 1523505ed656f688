/*
 * Moves the skin of a separately instantiated model onto an existing body. It creates a renderer
 * next to the body's, shares the source's mesh and materials, and rebinds the bones by name to the
 * body's skeleton, so the skin follows the body's animation. The source model is consumed: once
 * past the null check it is destroyed, even when no skin could be made, and the result is then
 * null.
 */
#include "actors/assembly/PlayerModelHelper.h"

#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

Handle<Transform> PlayerModelHelper::AddSkin(const Handle<SceneObject>& baseModel,
                                             const Handle<SkinnedMeshRenderer>& bodySkinRenderer, int layer) {
    if (!baseModel)
        return nullptr;
    Handle<Transform> skin;
    const Handle<SkinnedMeshRenderer> source = baseModel->GetComponentInChildren<SkinnedMeshRenderer>();
    if (source && bodySkinRenderer) {
        const Handle<SceneObject> object =
            SceneObject::Create(source->GetSceneObject()->Name(), bodySkinRenderer->GetTransform()->Parent());
        const Handle<SkinnedMeshRenderer> renderer = object->AddComponent<SkinnedMeshRenderer>();
        renderer->mesh = source->mesh;
        renderer->SetSharedMaterials(source->SharedMaterials());
        const Handle<Transform>& skeleton = bodySkinRenderer->rootBone;
        if (source->rootBone)
            renderer->rootBone = TransformExtension::FindByName(skeleton, source->rootBone->GetSceneObject()->Name());
        renderer->bones.reserve(source->bones.size());
        // The mesh's skin weights refer to bones by index, so the order and count must match the
        // source; a null bone keeps its slot as null.
        for (const Handle<Transform>& bone : source->bones)
            renderer->bones.push_back(bone ? TransformExtension::FindByName(skeleton, bone->GetSceneObject()->Name())
                                           : nullptr);
        skin = object->GetTransform();
    }
    // Destroyed only now, because the names, mesh, materials and bones above are read from its
    // renderer.
    DestroyImmediately(baseModel);
    // A layer of -1 means the new object's layer is left alone.
    if (skin && layer != -1)
        TransformExtension::SetLayerWithChildren(skin, layer);
    return skin;
}

} // namespace Velk
