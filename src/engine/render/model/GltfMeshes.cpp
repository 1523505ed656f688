/*
 * Turns one glTF mesh into a single engine mesh. ImportMesh walks the primitives and has
 * ReadPrimitive turn each one made of triangles into a MeshData, which it appends to the whole
 * along with a sub-mesh range and a material index. Within a primitive the positions come first,
 * because their number is what the corners are checked against and what the other vertex streams
 * must match. A place string travels along with the data, so that an exception can say which part
 * of the file is at fault.
 */
#include "engine/render/model/private/GltfDocument.h"

namespace Engine {
namespace {

// Gives -1 for an attribute that is not there, which Stream and ReadPrimitive test for with `< 0`.
int AccessorOf(const tinygltf::Primitive& primitive, const std::string& attribute) {
    const auto found = primitive.attributes.find(attribute);
    return found != primitive.attributes.end() ? found->second : -1;
}

/// A primitive and where it is in the file, for errors.
struct PlacedPrimitive {
    // A reference into the parsed model, so a PlacedPrimitive must not outlive the document.
    const tinygltf::Primitive& primitive;
    std::string place;

    std::string AttributePlace(const std::string& attribute) const { return place + ".attributes." + attribute; }
};

/// One for each vertex; `fallback` when the primitive lacks the attribute.
std::vector<Vector4> Stream(const GltfDocument& document, const PlacedPrimitive& placed, const std::string& attribute,
                            std::size_t count, Vector4 fallback) {
    const int accessor = AccessorOf(placed.primitive, attribute);
    const std::string place = placed.AttributePlace(attribute);
    // The fallback is made `count` long, so the check below can fail only for data that came from
    // the file.
    std::vector<Vector4> values = accessor < 0 ? std::vector(count, fallback) : document.Vectors(accessor, place);
    if (values.size() != count)
        throw FormatException(place + " does not match the positions in number");
    return values;
}

std::vector<std::uint32_t> Corners(const GltfDocument& document, const PlacedPrimitive& placed,
                                   std::size_t vertexCount) {
    const tinygltf::Primitive& primitive = placed.primitive;
    std::vector<std::uint32_t> corners;
    // Without indices the vertices are used in their own order: three vertices give corners 0, 1,
    // 2.
    if (primitive.indices < 0) {
        corners.resize(vertexCount);
        std::iota(corners.begin(), corners.end(), 0);
        return corners;
    }
    for (const double index : document.Numbers(primitive.indices, 1, placed.place + ".indices")) {
        // Checked while still a double, as casting a negative one to unsigned would be undefined.
        // With 4 vertices, 3 passes and 4 throws.
        if (index < 0 || index >= vertexCount)
            throw FormatException(placed.place + ".indices holds " + std::to_string(index) + ", past the vertices");
        corners.push_back(static_cast<std::uint32_t>(index));
    }
    return corners;
}

/// Also turns glTF's counter-clockwise fronts into our clockwise ones.
std::vector<std::uint32_t> Triangulate(const std::vector<std::uint32_t>& corners, int mode) {
    std::vector<std::uint32_t> indices;
    // Written as `i + 2 < size` because `size - 2` would wrap round for fewer than two corners.
    // Corners left over are dropped: five make one triangle in a list, but three in a strip or a
    // fan.
    for (std::size_t i = 0; i + 2 < corners.size(); i += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
        // A strip's winding alternates, so its odd triangles are swapped back. Corners 0 to 3 of a
        // strip give (0, 2, 1) and (1, 2, 3); those of a fan, whose first corner stays put, give
        // (0, 2, 1) and (0, 3, 2).
        const std::size_t swap = mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
        const std::size_t first = mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i;
        indices.insert(indices.end(), {corners[first], corners[i + 2 - swap], corners[i + 1 + swap]});
    }
    return indices;
}

std::vector<BoneWeights> ReadSkin(const GltfDocument& document, const PlacedPrimitive& primitive, std::size_t count) {
    const std::vector<Vector4> joints = Stream(document, primitive, "JOINTS_0", count, {});
    // With neither attribute in the file, a vertex hangs wholly on joint 0.
    const std::vector<Vector4> weights = Stream(document, primitive, "WEIGHTS_0", count, {1, 0, 0, 0});
    std::vector<BoneWeights> skin(count);
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        const float total = Vector4::Dot(weights[vertex], Vector4::One());
        // Weights are scaled to add up to 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. A vertex whose
        // weights add up to zero keeps the default BoneWeights, which avoids dividing by zero.
        for (int i = 0; i < 4 && total > 0; ++i) {
            skin[vertex].weights[i] = weights[vertex][i] / total;
            // A joint without weight moves nothing, so whatever number the file has there is
            // ignored.
            if (weights[vertex][i] > 0)
                skin[vertex].bones[i] = std::min<unsigned>(Math::TruncateToInt(joints[vertex][i]), Mesh::MAX_BONES);
        }
    }
    return skin;
}

MeshData ReadPrimitive(const GltfDocument& document, const PlacedPrimitive& placed, bool skinned) {
    const tinygltf::Primitive& primitive = placed.primitive;
    MeshData part;
    part.positions = document.Points(AccessorOf(primitive, "POSITION"), placed.AttributePlace("POSITION"));
    const std::size_t count = part.positions.size();
    // Must come before the normals: RecalculateNormals has nothing but the positions and these
    // indices to work from.
    part.indices = Triangulate(Corners(document, placed, count), primitive.mode);
    if (AccessorOf(primitive, "NORMAL") < 0) {
        part.RecalculateNormals();
    } else {
        for (const Vector4 normal : Stream(document, placed, "NORMAL", count, {}))
            part.normals.push_back(FromGltf::Point(normal.XYZ()));
    }
    // Turns v upside down, so 0.25 becomes 0.75.
    for (const Vector4 uv : Stream(document, placed, "TEXCOORD_0", count, {}))
        part.uvs.emplace_back(uv.x, 1 - uv.y);
    for (const Vector4 color : Stream(document, placed, "COLOR_0", count, Vector4::One()))
        part.colors.push_back(Color(color).Gamma());
    // The node's skin decides this, not the attributes: joints in the file are passed over when
    // the mesh is shown without a skin.
    if (skinned)
        part.boneWeights = ReadSkin(document, placed, count);
    return part;
}

std::vector<Matrix4> BindPoses(const GltfDocument& document, const tinygltf::Skin& skin, const std::string& place) {
    std::vector<Matrix4> poses = skin.inverseBindMatrices < 0
                                     ? std::vector<Matrix4>()
                                     : document.Matrices(skin.inverseBindMatrices, place + ".inverseBindMatrices");
    // Leaves one pose for each joint: surplus matrices are cut off, and missing ones are filled
    // with a default Matrix4.
    poses.resize(skin.joints.size());
    return poses;
}

} // namespace

GltfMesh ImportMesh(const GltfDocument& document, int mesh, int skin, const std::string& nodePlace) {
    const tinygltf::Mesh& source = GltfDocument::At(document.model.meshes, mesh, nodePlace + ".mesh");
    const std::string meshPlace = GltfDocument::Place("meshes", static_cast<std::size_t>(mesh));
    GltfMesh result;
    MeshData data;
    for (std::size_t index = 0; index < source.primitives.size(); ++index) {
        const tinygltf::Primitive& primitive = source.primitives[index];
        // Points and lines have the lower mode numbers. Skipping them before anything is added
        // keeps `materials` in step with the sub-meshes: triangles, lines, triangles give two of
        // both, while error places still use the file's own index.
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES)
            continue;
        // Taken before Append, so that the growth is this primitive's share: 12 indices after 36
        // give the range {36, 12}.
        const auto first = static_cast<std::uint32_t>(data.indices.size());
        data.Append(ReadPrimitive(document, {primitive, meshPlace + "." + GltfDocument::Place("primitives", index)},
                                  skin >= 0));
        data.subMeshes.push_back({first, static_cast<std::uint32_t>(data.indices.size()) - first});
        result.materials.push_back(primitive.material);
    }
    if (skin >= 0)
        data.bindPoses = BindPoses(document, GltfDocument::At(document.model.skins, skin, nodePlace + ".skin"),
                                   GltfDocument::Place("skins", static_cast<std::size_t>(skin)));
    result.mesh = Make<Mesh>(std::move(data));
    result.mesh->SetName(source.name);
    return result;
}

} // namespace Engine
