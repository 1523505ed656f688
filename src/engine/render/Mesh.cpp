/*
 * Holds triangle data and what is worked out from it. New data passes through one setter, which
 * checks it, stores it under a fresh serial, and then derives the bounds, the boxes of the bones
 * and the list of named bones. It ends by marking the GPU copy stale and dropping the collision
 * shape, since both came from the old data. The built-in shapes are made on first use and shared
 * until the process reset.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Shapes.h"

#include <atomic>

namespace Engine {
namespace {

Ptr<Mesh> quad;
Ptr<Mesh> cube;
Ptr<Mesh> sphere;
const ProcessReset reset([] { quad = cube = sphere = nullptr; });

void Require(bool condition, const char* problem) {
    if (!condition)
        throw ArgumentException(problem);
}

// Later steps index the streams without checks of their own, so they rely on this having passed.
void Validate(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (const std::size_t size : {data.normals.size(), data.uvs.size(), data.colors.size(), data.boneWeights.size()})
        Require(size == 0 || size == count, "A mesh's vertex streams differ in length");
    for (const std::uint32_t index : data.indices)
        Require(index < count, "A mesh's index is out of range");
    // Added in 64 bits, since a 32-bit sum could wrap: 4294967295 + 2 would become 1 and pass.
    for (const SubMesh& part : data.subMeshes)
        Require(std::uint64_t(part.firstIndex) + part.indexCount <= data.indices.size(), "A sub-mesh is out of range");
    Require(data.bindPoses.size() <= Mesh::MAX_BONES, "A mesh has too many bones");
    // Bones of zero weight are checked too, so a skinned mesh needs at least one bind pose even
    // where its weights are all zero.
    for (const BoneWeights& skin : data.boneWeights)
        Require(std::ranges::max(skin.bones) < data.bindPoses.size(), "A mesh's bone is out of range");
}

void Grow(std::optional<Bounds>& bounds, Vector3 point) {
    if (bounds)
        bounds->Encapsulate(point);
    else
        bounds = Bounds(point, {});
}

// A box stays empty for a bone that no vertex gives a positive weight. Each vertex is taken into
// the bone's space by the bind pose before it grows the box.
std::vector<std::optional<Bounds>> MeasureBones(const MeshData& data) {
    std::vector<std::optional<Bounds>> boxes(data.bindPoses.size());
    for (std::size_t vertex = 0; vertex < data.boneWeights.size(); ++vertex) {
        const BoneWeights& skin = data.boneWeights[vertex];
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            if (skin.weights[i] > 0)
                Grow(boxes[skin.bones[i]], data.bindPoses[skin.bones[i]].TransformPoint(data.positions[vertex]));
        }
    }
    return boxes;
}

// Unlike the boxes, this counts bones named with zero weight. Going through flags gives each bone
// once and in ascending order.
std::vector<std::size_t> BonesNamedIn(const MeshData& data) {
    std::vector<bool> named(data.bindPoses.size());
    for (const BoneWeights& skin : data.boneWeights) {
        for (const auto bone : skin.bones)
            named[bone] = true;
    }
    std::vector<std::size_t> bones;
    for (std::size_t bone = 0; bone < named.size(); ++bone) {
        if (named[bone])
            bones.push_back(bone);
    }
    return bones;
}

} // namespace

void MeshData::Append(const MeshData& other) {
    // Taken before the positions grow, since the added indices must shift by the old count: after
    // 4 vertices, index 2 becomes 6.
    const auto firstVertex = static_cast<std::uint32_t>(positions.size());
    for (const std::uint32_t index : other.indices)
        indices.push_back(firstVertex + index);
    const auto extend = [](auto& stream, const auto& more) { stream.insert(stream.end(), more.begin(), more.end()); };
    extend(positions, other.positions);
    extend(normals, other.normals);
    extend(uvs, other.uvs);
    extend(colors, other.colors);
    extend(boneWeights, other.boneWeights);
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), {});
    // Indices left over after the last whole triangle are ignored: of 7, the first 6 are used.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vector3 corner = positions.at(indices[first]);
        // The cross product is left unnormalised: its length is twice the triangle's area, which
        // is what weights the sum. The checked `at` calls also guard the unchecked writes to the
        // normals below, as they use the same indices.
        const Vector3 normal =
            Vector3::Cross(positions.at(indices[first + 1]) - corner, positions.at(indices[first + 2]) - corner);
        for (std::size_t i = first; i < first + 3; ++i)
            normals[indices[i]] += normal;
    }
    for (Vector3& normal : normals) {
        const float length = normal.Magnitude();
        // A vertex in no triangle, or only in ones without area, has a zero sum and would divide
        // by zero.
        normal = length > 0 ? normal / length : Vector3::Up();
    }
}

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

const Ptr<Mesh>& Mesh::Quad() {
    return quad ? quad : quad = Make<Mesh>(Shapes::Quad());
}

const Ptr<Mesh>& Mesh::Cube() {
    return cube ? cube : cube = Make<Mesh>(Shapes::Cube());
}

const Ptr<Mesh>& Mesh::Sphere() {
    return sphere ? sphere : sphere = Make<Mesh>(Shapes::Sphere(24, 16));
}

std::size_t Mesh::HeldBytes() const {
    // `sizeof` does not evaluate `front()`, so an empty stream simply counts as 0 bytes.
    const auto bytesOf = [](const auto& stream) { return stream.size() * sizeof(stream.front()); };
    return bytesOf(m_Data.positions) + bytesOf(m_Data.normals) + bytesOf(m_Data.uvs) + bytesOf(m_Data.colors) +
           bytesOf(m_Data.boneWeights) + bytesOf(m_Data.indices) + bytesOf(m_Data.bindPoses);
}

void Mesh::SetData(MeshData data) {
    // Comes before any change, so that data which is refused leaves the mesh as it was.
    Validate(data);
    m_Data = std::move(data);
    // Meshes are made on worker threads as they load.
    static std::atomic<std::uint64_t> lastSerial = 0;
    // The first serial given is 1, which leaves 0 to meshes that have never had data.
    m_DataSerial = ++lastSerial;
    if (m_Data.subMeshes.empty())
        m_Data.subMeshes.push_back({0, static_cast<std::uint32_t>(m_Data.indices.size())});

    std::optional<Bounds> bounds;
    for (const Vector3 position : m_Data.positions)
        Grow(bounds, position);
    m_Bounds = bounds.value_or(Bounds());
    m_BoneBounds = MeasureBones(m_Data);
    m_BoundedBones.clear();
    // Starts from the vertices' own box, then takes in each bone's box, brought back from the
    // bone's space by the inverse bind pose.
    m_BindPoseBounds = m_Bounds;
    for (std::size_t bone = 0; bone < m_BoneBounds.size(); ++bone) {
        if (m_BoneBounds[bone]) {
            m_BoundedBones.push_back(BoundedBone::Of(bone, *m_BoneBounds[bone]));
            m_BindPoseBounds.Encapsulate(m_BoneBounds[bone]->Transformed(m_Data.bindPoses[bone].Inverse()));
        }
    }
    m_NamedBones = BonesNamedIn(m_Data);
    m_Gpu.stale = true;
    m_CollisionShape.reset();
}

int Mesh::SubMeshOfTriangle(int triangle) const {
    // Widened before the multiplication, which could overflow an int. With sub-meshes {0, 6} and
    // {6, 3}, triangle 2 starts at index 6 and gives 1; triangle 3 starts at 9 and gives -1, as
    // does a negative triangle.
    const std::int64_t index = std::int64_t(triangle) * 3;
    const auto found = std::ranges::find_if(m_Data.subMeshes, [&](const SubMesh& part) {
        return index >= part.firstIndex && index - part.firstIndex < part.indexCount;
    });
    return found != m_Data.subMeshes.end() ? static_cast<int>(found - m_Data.subMeshes.begin()) : -1;
}

} // namespace Engine
