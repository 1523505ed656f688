#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh, each sub-mesh with the material of its slot. Further slots draw the last sub-mesh again.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;

    Ptr<Mesh> mesh;

protected:
    void SubmitMesh(DrawList& list, std::span<const Matrix4> bones) const;
};

/// Draws a mesh bent by bones. Its own transform places only the vertices of a bone that is missing.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Follows the present pose.
    Bounds WorldBounds() const override;
    /// While it is not to be updated off screen, seen by the mesh's bounds over its bind pose, as the root bone places
    /// them; the bones' poses are not read. To be updated off screen, or with a root bone that is none of its bones,
    /// seen once a view sees the first bone's box, which the whole bounds hold, before the others are placed.
    bool IsSeenByAny(std::span<const Frustum* const> views) const override;
    void Submit(const Camera& camera, DrawList& list) override;

    /// Replaces each bone by the one of the same name at or under `skeleton`, where there is one.
    void RebindBones(const Handle<Transform>& skeleton);

    /// One for each of the mesh's bind poses.
    std::vector<Handle<Transform>> bones;
    /// What places the bounds that cull the mesh while it is not to be updated off screen: one of `bones`, or none for
    /// the renderer's own transform.
    Handle<Transform> rootBone;
    /// Culled by its bones' boxes as they are posed, so that a bone swung out of the bind pose's bounds still shows,
    /// rather than by the bind pose's bounds about the root bone. Nothing skips the animation of a renderer that is
    /// off screen either way.
    bool updateWhenOffscreen = false;

private:
    /// The test past the first bone's fast one, which told nothing: the root bounds, or the bones' boxes placed.
    [[gnu::noinline]] bool IsSeenPlaced(std::span<const Frustum* const> views) const;
    Matrix4 BoneToWorld(std::size_t bone) const;
    /// The transform whose pose a bone's matrix follows: the bone's own, or the renderer's where it has none.
    const Transform& PlacementOf(std::size_t bone) const;
    /// Whether the skinning matrices were made from the poses there are now, of the mesh's present data.
    bool IsSkinningCurrent(std::size_t bones) const;
    /// A bone's box placed by the bone's own matrix where the bone is there, read in place rather than copied.
    Bounds Placed(const Mesh::BoundedBone& bounded) const;
    /// Whether a view surely sees a bone's box, told from where its centre is without placing the bone while its
    /// placement is stale: an undrawn frame then places none of the bones of a mesh well inside a view, and a drawn
    /// one places them once, to skin them; a mesh near a view's edge or out of every view still places the bones of
    /// its boxes to be culled. A view sees every box whose centre is in front of all its planes, whatever its size.
    /// Inline in the test of what sees it, which asks it of every skinned mesh on every frame.
    [[gnu::always_inline]] bool IsSurelySeen(const Transform* placement, const Mesh::BoundedBone& bounded,
                                             std::span<const Frustum* const> views) const;
    /// The mesh's bounds over its bind pose in the root bone's space, and what places them, worked out once for the
    /// mesh's data and root bone; none when the root bone is none of the bones.
    struct RootBounds {
        const Transform* placement = nullptr;
        /// The bounds, as a box of no bone in particular.
        Mesh::BoundedBone bounded;
    };
    [[gnu::always_inline]] const RootBounds* BoundsAboutRoot() const;
    const RootBounds* FindBoundsAboutRoot() const;

    std::vector<Matrix4> m_Skinning;
    /// What the skinning matrices were made from: each named bone's placement and its pose's version, read while no
    /// transform had been retired since `m_SkinnedAt`, and the mesh's data.
    struct SkinnedPose {
        std::size_t bone = 0;
        const Transform* placement = nullptr;
        std::uint32_t version = 0;
    };
    std::vector<SkinnedPose> m_SkinnedPoses;
    std::uint64_t m_SkinnedAt = 0;
    std::uint64_t m_SkinnedData = 0;
    /// The root bounds, for the root bone named and the bone it was found at, read while no transform had been retired
    /// since `m_RootAt`, and the mesh's data.
    mutable RootBounds m_RootBounds;
    mutable bool m_HasRootBounds = false;
    mutable const void* m_RootOf = nullptr;
    /// The root bone's place among the bones, or one of these.
    static constexpr std::size_t OWN_PLACEMENT = SIZE_MAX;
    static constexpr std::size_t NOT_A_BONE = SIZE_MAX - 1;
    mutable std::size_t m_RootIndex = NOT_A_BONE;
    mutable std::uint64_t m_RootAt = 0;
    mutable std::uint64_t m_RootData = 0;
};

} // namespace Engine
