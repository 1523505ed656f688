/*
 * Collects what is to be drawn and leaves out at once a batch without vertices or a mesh draw
 * without a mesh or material.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

namespace Engine {

const Material& DrawList::Item::GetMaterial() const {
    // `Add` demands a material of meshes, so the default serves batches.
    const Material* material = mesh.mesh ? mesh.material : batch.material;
    return material ? *material : *Material::DefaultUi();
}

void DrawList::Add(const Batch& batch, const DrawOrder& order) {
    if (!batch.vertices.empty())
        m_Items.push_back({.batch = batch, .order = order});
}

void DrawList::Add(const MeshDraw& mesh, const DrawOrder& order) {
    if (mesh.mesh && mesh.material)
        m_Items.push_back({.mesh = mesh, .order = order});
}

} // namespace Engine
