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

    /// What the reference at `place`, such as "meshes[0].primitives[1].indices", names; a reference to nothing
    /// throws, naming the place.
    template <class T>
    static const T& At(const std::vector<T>& list, std::int64_t index, std::string_view place) {
        if (index < 0 || index >= std::ssize(list))
            throw FormatException(std::string(place) + " is " + std::to_string(index) + ", which is not there");
        return list[index];
    }
    /// "name[index]", for the places of errors.
    static std::string Place(std::string_view name, std::size_t index);

    /// An accessor's numbers, element after element, each of which must have `components` numbers. `place` is where
    /// the file refers to the accessor. An accessor without a buffer view holds zeros, then its sparse values.
    std::vector<double> Numbers(int accessor, int components, std::string_view place) const;
    int ComponentsOf(int accessor, std::string_view place) const;
    /// Up to four components; the missing ones are 1.
    std::vector<Vector4> Vectors(int accessor, std::string_view place) const;
    /// These convert to our space.
    std::vector<Vector3> Points(int accessor, std::string_view place) const;
    std::vector<Quaternion> Rotations(int accessor, std::string_view place) const;
    std::vector<Matrix4> Matrices(int accessor, std::string_view place) const;
    ByteView ImageBytes(int image, std::string_view place) const;

    tinygltf::Model model;

private:
    ByteView ViewBytes(int view, std::string_view place) const;
    /// `place` is the accessor's, or its sparse part's.
    std::vector<double> ReadView(int view, std::size_t offset, std::size_t count, int components, int type,
                                 bool normalized, const std::string& place) const;
    void ApplySparseValues(const tinygltf::Accessor& accessor, int components, std::vector<double>& numbers,
                           const std::string& place) const;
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
/// `skin` is -1 for none; `nodePlace` is the place of the node that shows the mesh, for errors.
GltfMesh ImportMesh(const GltfDocument& document, int mesh, int skin, const std::string& nodePlace);
/// All the file's materials, and last the one for primitives that name none.
std::vector<Ptr<Material>> ImportMaterials(const GltfDocument& document, ContentFile& file);

} // namespace Engine
