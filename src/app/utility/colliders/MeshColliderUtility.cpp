/*
 * Maps the struck triangle to its sub-mesh, and uses that number as the index into the renderer's
 * shared materials.
 */
#include "app/utility/colliders/MeshColliderUtility.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"

namespace Velk::MeshColliderUtility {

Ptr<Material> GetMaterialByRaycastHit(const RaycastHit& hit) {
    const Handle<MeshCollider> collider = hit.collider.As<MeshCollider>();
    const Handle<Renderer> renderer = collider ? collider->GetComponent<Renderer>() : nullptr;
    // Without a collider the renderer is null too, so testing it first keeps the collider from
    // being dereferenced when null.
    if (!renderer || !collider->SharedMesh())
        return nullptr;
    const int subMesh = collider->SharedMesh()->SubMeshOfTriangle(hit.triangleIndex);
    const std::vector<Ptr<Material>>& materials = renderer->SharedMaterials();
    return subMesh >= 0 && subMesh < std::ssize(materials) ? materials[subMesh] : nullptr;
}

} // namespace Velk::MeshColliderUtility
