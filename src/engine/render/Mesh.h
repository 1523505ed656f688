#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuResource.h"
#include "engine/scene/Asset.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// A run of `MeshData::indices` that draws with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles, clockwise when seen from the front. Each vertex stream is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeights> boneWeights;
    std::vector<std::uint32_t> indices;
    /// Empty stands for one sub-mesh of all the indices.
    std::vector<SubMesh> subMeshes;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;

    /// Adds the triangles of `other`, which has the same streams, and not its sub-meshes or bind poses.
    void Append(const MeshData& other);
    /// Makes smooth, area-weighted normals.
    void RecalculateNormals();
};

class Mesh : public Asset {
public:
    /// The most bones that one mesh can be skinned to.
    static constexpr std::size_t MAX_BONES = 256;

    Mesh() = default;
    explicit Mesh(MeshData data);

    /// Shapes one unit across, centred on the origin. The quad faces -z.
    static const Ptr<Mesh>& Quad();
    static const Ptr<Mesh>& Cube();
    static const Ptr<Mesh>& Sphere();

    const MeshData& Data() const { return m_Data; }
    /// Throws when streams differ in length, or an index or bone is out of range.
    void SetData(MeshData data);
    /// Tells this data apart from every other that any mesh has held: what is worked out from it may be kept while
    /// this stays.
    std::uint64_t DataSerial() const { return m_DataSerial; }

    int SubMeshCount() const { return static_cast<int>(m_Data.subMeshes.size()); }
    /// The sub-mesh that holds a triangle, as a ray hit numbers them; -1 when there is none.
    int SubMeshOfTriangle(int triangle) const;
    const Bounds& LocalBounds() const { return m_Bounds; }
    /// In the mesh's space, the box around its vertices and around each bone's box as its bind pose places it: what
    /// holds the mesh in its bind pose, however its vertices are shared among the bones. The local bounds where no
    /// bone moves a vertex.
    const Bounds& BindPoseBounds() const { return m_BindPoseBounds; }

    /// For each bone, the box in its space around the vertices that it moves, if it moves any.
    const std::vector<std::optional<Bounds>>& BoneBounds() const { return m_BoneBounds; }
    struct BoundedBone {
        std::size_t bone = 0;
        Bounds bounds;
        /// Whether the box's size is finite, told once for the tests of what sees it.
        bool finite = true;

        static BoundedBone Of(std::size_t bone, const Bounds& bounds) {
            return {bone, bounds, std::isfinite(bounds.extents.x + bounds.extents.y + bounds.extents.z)};
        }
    };
    /// The bones that move vertices, with their boxes, in the order of the bones: what a pose's bounds are made of,
    /// without passing over the bones that move none.
    const std::vector<BoundedBone>& BoundedBones() const { return m_BoundedBones; }
    /// The bones that some vertex names, with any weight, in ascending order: the only ones whose skinning matrices a
    /// draw reads.
    const std::vector<std::size_t>& NamedBones() const { return m_NamedBones; }

    std::size_t HeldBytes() const override;
    void ReleaseGpuCopy() const override { m_Gpu = {}; }
    GpuSlot& Gpu() const { return m_Gpu; }
    /// The collision shape that colliders made of the data, kept as long as the mesh, or until the data changes.
    std::shared_ptr<const void>& CollisionShape() const { return m_CollisionShape; }

private:
    MeshData m_Data;
    std::uint64_t m_DataSerial = 0;
    Bounds m_Bounds;
    Bounds m_BindPoseBounds;
    std::vector<std::optional<Bounds>> m_BoneBounds;
    std::vector<BoundedBone> m_BoundedBones;
    std::vector<std::size_t> m_NamedBones;
    mutable GpuSlot m_Gpu;
    mutable std::shared_ptr<const void> m_CollisionShape;
};

} // namespace Engine
