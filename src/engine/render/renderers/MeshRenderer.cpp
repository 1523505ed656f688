#include "engine/render/renderers/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/scene/ComponentChanges.h"

#include "engine/scene/Transform.h"
#include <algorithm>

namespace Engine {
namespace {

/// The renderer's bone at the index, or null where it has none there or the bone is gone.
[[gnu::always_inline]] inline const Transform* BoneAt(const std::vector<Handle<Transform>>& bones, std::size_t bone) {
    if (bone >= bones.size()) {
        return nullptr;
    }
    // A handle that tests true holds its object.
    const Handle<Transform>& handle = bones[bone];
    return handle ? &handle.Known() : nullptr;
}

/// What the last ball's walk of a visibility pass left for the next ones of the same pass: a skeleton's meshes are
/// tested one after another, and their bones' chains meet.
struct SharedTail {
    Transform::BallTail tail;
    std::uint64_t pass = 0;
};
SharedTail shared;

/// The walk's tail that may be used and kept in the present pass. Outside a pass, where poses may change between two
/// tests, a test finds it empty, and what it leaves there the next one drops.
[[gnu::always_inline]] inline Transform::BallTail& TailOfPass() {
    const std::uint64_t pass = Renderer::VisibilityPass();
    if (shared.pass != pass || !pass) {
        shared.tail.turned = nullptr;
        shared.pass = pass;
    }
    return shared.tail;
}

} // namespace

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

Bounds SkinnedMeshRenderer::Placed(const Mesh::BoundedBone& bounded) const {
    const Transform* bone = BoneAt(bones, bounded.bone);
    return bone ? bounded.bounds.Transformed(bone->LocalToWorld())
                : bounded.bounds.Transformed(BoneToWorld(bounded.bone));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const std::vector<Mesh::BoundedBone>* bounded = mesh ? &mesh->BoundedBones() : nullptr;
    if (!bounded || bounded->empty())
        return MeshRenderer::WorldBounds();
    Bounds whole = Placed(bounded->front());
    for (std::size_t index = 1; index < bounded->size(); ++index)
        whole.Encapsulate(Placed((*bounded)[index]));
    return whole;
}

bool SkinnedMeshRenderer::IsSeenByAny(std::span<const Frustum* const> views) const {
    // Most meshes of a crowd are told by the first bone's fast test, which comes first; the rest is out of line. With
    // no views the fast test holds in none of them, and the rest answers.
    if (updateWhenOffscreen && mesh) {
        const std::vector<Mesh::BoundedBone>& bounded = mesh->BoundedBones();
        if (!bounded.empty()) {
            const Mesh::BoundedBone& first = bounded.front();
            if (IsSurelySeen(BoneAt(bones, first.bone), first, views))
                return true;
        }
    }
    return IsSeenPlaced(views);
}

bool SkinnedMeshRenderer::IsSeenPlaced(std::span<const Frustum* const> views) const {
    const std::vector<Mesh::BoundedBone>* bounded = mesh ? &mesh->BoundedBones() : nullptr;
    if (!bounded || bounded->empty() || views.empty())
        return MeshRenderer::IsSeenByAny(views);
    const auto seen = [&](const Bounds& bounds) {
        for (const Frustum* view : views) {
            if (view->Sees(bounds))
                return true;
        }
        return false;
    };
    if (const RootBounds* about = updateWhenOffscreen ? nullptr : BoundsAboutRoot()) {
        return IsSurelySeen(about->placement, about->bounded, views) ||
               seen(about->bounded.bounds.Transformed(about->placement->LocalToWorld()));
    }
    // A view that sees a box sees every box that holds it. A mesh to be updated off screen has had the first bone's
    // fast test already.
    const Mesh::BoundedBone& first = bounded->front();
    if (!updateWhenOffscreen && IsSurelySeen(BoneAt(bones, first.bone), first, views))
        return true;
    Bounds whole = Placed(first);
    if (seen(whole))
        return true;
    if (bounded->size() == 1)
        return false;
    for (std::size_t index = 1; index < bounded->size(); ++index)
        whole.Encapsulate(Placed((*bounded)[index]));
    return seen(whole);
}

bool SkinnedMeshRenderer::IsSurelySeen(const Transform* placement, const Mesh::BoundedBone& bounded,
                                       std::span<const Frustum* const> views) const {
    // A box whose size is not finite may count as unseen, as its reach is worked out.
    if (!placement || placement->IsPlaced() || !bounded.finite)
        return false;
    const Transform::Ball ball = placement->BallAround(bounded.bounds.center, &TailOfPass());
    return Frustum::AnySurelyHolds(views, ball.center, ball.radius, ball.extent);
}

const SkinnedMeshRenderer::RootBounds* SkinnedMeshRenderer::BoundsAboutRoot() const {
    // While no transform has been retired, the root and the bone it was found at are what they were, unless another
    // has been put in their place.
    if (m_RootData == mesh->DataSerial() && m_RootAt == TransformsRetired() && m_RootOf == rootBone.Address() &&
        (m_RootIndex == OWN_PLACEMENT || (m_RootIndex < bones.size() && bones[m_RootIndex].Address() == m_RootOf)))
        return m_HasRootBounds ? &m_RootBounds : nullptr;
    return FindBoundsAboutRoot();
}

const SkinnedMeshRenderer::RootBounds* SkinnedMeshRenderer::FindBoundsAboutRoot() const {
    m_RootData = mesh->DataSerial();
    m_RootAt = TransformsRetired();
    m_HasRootBounds = false;
    const Transform* root = rootBone.Get();
    // A root bone that is gone is looked at again at each test, rather than be taken for another put where it was.
    m_RootOf = root;
    const auto found = root ? std::ranges::find(bones, rootBone) : bones.end();
    const std::vector<Matrix4>& bindPoses = mesh->Data().bindPoses;
    if (!root) {
        m_RootIndex = OWN_PLACEMENT;
        m_RootBounds = {GetTransform().Get(), Mesh::BoundedBone::Of(0, mesh->BindPoseBounds())};
        m_HasRootBounds = true;
    } else if (found != bones.end() && static_cast<std::size_t>(found - bones.begin()) < bindPoses.size()) {
        m_RootIndex = static_cast<std::size_t>(found - bones.begin());
        m_RootBounds = {root,
                        Mesh::BoundedBone::Of(m_RootIndex, mesh->BindPoseBounds().Transformed(bindPoses[m_RootIndex]))};
        m_HasRootBounds = true;
    } else {
        // Looked for again at each test, as the bones may come to hold it.
        m_RootIndex = NOT_A_BONE;
    }
    return m_HasRootBounds ? &m_RootBounds : nullptr;
}

const Transform& SkinnedMeshRenderer::PlacementOf(std::size_t bone) const {
    return bone < bones.size() && bones[bone] ? *bones[bone] : *GetTransform();
}

bool SkinnedMeshRenderer::IsSkinningCurrent(std::size_t count) const {
    if (m_Skinning.size() != count || m_SkinnedAt != TransformsRetired() ||
        m_SkinnedData != (mesh ? mesh->DataSerial() : 0))
        return false;
    for (const SkinnedPose& pose : m_SkinnedPoses) {
        const Transform& placement = PlacementOf(pose.bone);
        if (pose.placement != &placement || pose.version != placement.PoseVersion())
            return false;
    }
    return true;
}

void SkinnedMeshRenderer::Submit(const Camera&, DrawList& list) {
    // A renderer that several cameras draw in a frame is skinned once, unless its bones move between them. Only the
    // bones that vertices name are read, so only theirs are made; the others stay as they were.
    const std::size_t count = mesh && !mesh->Data().boneWeights.empty() ? mesh->Data().bindPoses.size() : 0;
    if (!IsSkinningCurrent(count)) {
        m_Skinning.resize(count);
        m_SkinnedPoses.clear();
        static const std::vector<std::size_t> none;
        const std::vector<Matrix4>* bindPoses = count ? &mesh->Data().bindPoses : nullptr;
        for (const std::size_t bone : count ? mesh->NamedBones() : none) {
            // The bone's own placement, read in place, as nearly every bone has one.
            const Handle<Transform>* own = bone < bones.size() && bones[bone] ? &bones[bone] : nullptr;
            const Transform& placement = own ? **own : *GetTransform();
            if (own)
                m_Skinning[bone] = placement.LocalToWorld() * (*bindPoses)[bone];
            else
                m_Skinning[bone] = BoneToWorld(bone) * (*bindPoses)[bone];
            m_SkinnedPoses.push_back({bone, &placement, placement.PoseVersion()});
        }
        m_SkinnedAt = TransformsRetired();
        m_SkinnedData = mesh ? mesh->DataSerial() : 0;
    }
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
