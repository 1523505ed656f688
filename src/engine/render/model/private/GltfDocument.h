#pragma once

#include "engine/content/ContentFile.h"
#include "engine/math/Matrix4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <tiny_gltf.h>

namespace Engine {

/// A parsed glTF file whose data is read with every index and range checked. Faults throw FormatException.
class GltfDocument {
public:
    explicit GltfDocument(const ContentFile& file);

    template <class T>
    static const T& At(const std::vector<T>& list, std::int64_t index) {
        if (index < 0 || index >= std::ssize(list))
            throw FormatException("an index is out of range");
        return list[index];
    }

    /// An accessor's numbers, element after element, each of which must have `components` numbers.
    std::vector<double> Numbers(int accessor, int components) const;
    int ComponentsOf(int accessor) const;
    /// Up to four components; the missing ones are 1.
    std::vector<Vector4> Vectors(int accessor) const;
    /// These convert to our space.
    std::vector<Vector3> Points(int accessor) const;
    std::vector<Quaternion> Rotations(int accessor) const;
    std::vector<Matrix4> Matrices(int accessor) const;
    ByteView ImageBytes(int image) const;

    tinygltf::Model model;

private:
    ByteView ViewBytes(int view) const;
    std::vector<double> ReadView(int view, std::size_t offset, std::size_t count, int components, int type,
                                 bool normalized) const;
    void ApplySparseValues(const tinygltf::Accessor& accessor, int components, std::vector<double>& numbers) const;
};

/// glTF is right-handed with +z to a model's front. Mirroring x keeps that front, and the look, in our space.
namespace FromGltf {
Vector3 Point(Vector3 point);
Quaternion Rotation(Vector4 rotation);
Matrix4 Matrix(std::span<const double> sixteen);
/// A JSON array of up to four numbers over `fallback`.
Vector4 Vector(std::span<const double> numbers, Vector4 fallback);
} // namespace FromGltf

/// One mesh with a sub-mesh for each primitive of triangles, and the index of each one's material (-1 for none).
struct GltfMesh {
    Ptr<Mesh> mesh;
    std::vector<int> materials;
};
/// `skin` is -1 for none.
GltfMesh ImportMesh(const GltfDocument& document, int mesh, int skin);
/// All the file's materials, and last the one for primitives that name none.
std::vector<Ptr<Material>> ImportMaterials(const GltfDocument& document, ContentFile& file);

} // namespace Engine
