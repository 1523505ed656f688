#include "engine/render/renderers/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(MeshRenderer) {
    VELK_FIELDS(mesh);
}

VELK_REGISTER(SkinnedMeshRenderer) {
    VELK_FIELDS(bones, rootBone, updateWhenOffscreen);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Submit(const Camera&, DrawList& list) {
    SubmitMesh(list, {});
}

void MeshRenderer::SubmitMesh(DrawList& list, std::span<const Matrix4> bones) const {
    if (!mesh || mesh->SubMeshCount() == 0)
        return;
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    const DrawOrder order = OrderAt(toWorld.TransformPoint(mesh->LocalBounds().center));
    for (int slot = 0; slot < std::ssize(SharedMaterials()); ++slot) {
        list.Add(MeshDraw{.mesh = mesh.Get(),
                          .subMesh = std::min(slot, mesh->SubMeshCount() - 1),
                          .transform = toWorld,
                          .material = SharedMaterials()[slot].Get(),
                          .properties = BlockFor(slot),
                          .bones = bones,
                          .receiveShadows = receiveShadows},
                 order);
    }
}

Matrix4 SkinnedMeshRenderer::BoneToWorld(std::size_t bone) const {
    if (bone < bones.size() && bones[bone])
        return bones[bone]->LocalToWorld();
    return GetTransform()->LocalToWorld() * mesh->Data().bindPoses[bone].Inverse();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const std::vector<Mesh::BoundedBone>* bounded = mesh ? &mesh->BoundedBones() : nullptr;
    if (!bounded || bounded->empty())
        return MeshRenderer::WorldBounds();
    // Each box placed by its bone's own matrix where the bone is there, read in place rather than copied.
    const auto placed = [&](const Mesh::BoundedBone& each) {
        const Handle<Transform>* bone = each.bone < bones.size() ? &bones[each.bone] : nullptr;
        return bone && *bone ? each.bounds.Transformed((*bone)->LocalToWorld())
                             : each.bounds.Transformed(BoneToWorld(each.bone));
    };
    Bounds whole = placed(bounded->front());
    for (std::size_t index = 1; index < bounded->size(); ++index)
        whole.Encapsulate(placed((*bounded)[index]));
    return whole;
}

void SkinnedMeshRenderer::Submit(const Camera&, DrawList& list) {
    m_Skinning.resize(mesh && !mesh->Data().boneWeights.empty() ? mesh->Data().bindPoses.size() : 0);
    for (std::size_t bone = 0; bone < m_Skinning.size(); ++bone)
        m_Skinning[bone] = BoneToWorld(bone) * mesh->Data().bindPoses[bone];
    SubmitMesh(list, m_Skinning);
}

void SkinnedMeshRenderer::RebindBones(const Handle<Transform>& skeleton) {
    std::unordered_map<std::string_view, Handle<Transform>> byName;
    for (const Handle<Transform>& node : skeleton->GetComponentsInChildren<Transform>(Inactive::Include))
        byName.emplace(node->GetSceneObject()->Name(), node);
    const auto rebind = [&](Handle<Transform>& bone) {
        if (const auto found = bone ? byName.find(bone->GetSceneObject()->Name()) : byName.end(); found != byName.end())
            bone = found->second;
    };
    std::ranges::for_each(bones, rebind);
    rebind(rootBone);
}

} // namespace Engine
