/*
 * Gathers the shared materials of a scene, an object tree or one renderer by walking down to the
 * renderers and adding the filled slots of each to one list. The entries are the shared materials
 * themselves, so a change made through the list shows on whatever else draws with them.
 */
#include "actors/appearance/MaterialUtility.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace Velk {

std::vector<Ptr<Material>> MaterialUtility::Collect(const Scene& scene) {
    std::vector<Ptr<Material>> list;
    for (const Handle<SceneObject>& root : scene.Roots())
        for (const Handle<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(Inactive::Include))
            Append(list, renderer);
    return list;
}

std::vector<Ptr<Material>> MaterialUtility::Collect(const Handle<SceneObject>& sceneObject) {
    std::vector<Ptr<Material>> list;
    if (!sceneObject)
        return list;
    for (const Handle<Renderer>& renderer : sceneObject->GetComponentsInChildren<Renderer>(Inactive::Include))
        Append(list, renderer);
    return list;
}

std::vector<Ptr<Material>> MaterialUtility::Collect(const Handle<Renderer>& renderer) {
    std::vector<Ptr<Material>> list;
    Append(list, renderer);
    return list;
}

// Adds to the list without clearing it, so that the callers can run it renderer after renderer.
void MaterialUtility::Append(std::vector<Ptr<Material>>& list, const Handle<Renderer>& renderer) {
    if (!renderer)
        return;
    for (const Ptr<Material>& material : renderer->SharedMaterials())
        if (material)
            list.push_back(material);
}

} // namespace Velk
