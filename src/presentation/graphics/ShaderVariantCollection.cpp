/*
 * Gathers the materials that renderers in the loaded scenes use into a list without adding any
 * twice, and later passes each listed material to the graphics layer to be warmed up.
 */
#include "presentation/graphics/ShaderVariantCollection.h"

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <unordered_set>

namespace Velk {

VELK_REGISTER(ShaderVariantCollection) {
    VELK_FIELDS(materials);
}

void ShaderVariantCollection::AddMaterialsInUse() {
    // Starts with the materials already listed, so a repeated call adds only new ones. The insert
    // below fails for a material seen before.
    std::unordered_set<Ptr<Material>> known(materials.begin(), materials.end());
    const auto addTree = [&](const SceneObject& root) {
        for (const Handle<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
            std::ranges::copy_if(
                renderer->SharedMaterials(), std::back_inserter(materials),
                [&](const Ptr<Material>& material) { return material && known.insert(material).second; });
        }
    };
    std::vector<Handle<Scene>> scenes = Scene::Loaded();
    // The persistent scene is added by hand, so that its renderers are searched as well.
    scenes.push_back(Scene::Persistent());
    for (const Handle<Scene>& scene : scenes) {
        for (const Handle<SceneObject>& root : scene->Roots())
            addTree(*root);
    }
}

void ShaderVariantCollection::WarmUp() const {
    for (const Ptr<Material>& material : materials)
        Graphics::WarmUp(*material);
}

} // namespace Velk
