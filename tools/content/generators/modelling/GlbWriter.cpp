/*
 * Collects nodes, meshes, materials and clips in one tinygltf model and writes it out as binary
 * glTF. Vertex data, keys and images all go into a single buffer, and the parts of the model refer
 * to each other by index. Points, rotations and triangle order are converted from the engine's
 * space on the way in, while the two position lists stay unconverted. A node must be added before
 * a child, skin or clip refers to it.
 */
#include "content/generators/modelling/GlbWriter.h"

#include "engine/core/Error.h"

#include <tiny_gltf.h>

#include <sstream>

namespace ContentBuilder {
namespace {

constexpr int FLOAT = TINYGLTF_COMPONENT_TYPE_FLOAT;

/// glTF's space is ours mirrored in x.
Vector3 Mirror(Vector3 point) {
    return {-point.x, point.y, point.z};
}

// A mirror in x keeps turns about x and reverses those about y and z: 90 degrees about y become
// minus 90.
Quaternion MirrorRotation(Quaternion rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

std::vector<double> Numbers(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

// The decay is needed for member pointers such as &BoneWeights::bones, which yield references that
// a vector cannot hold.
template <class T, class Convert>
auto Map(const std::vector<T>& values, Convert convert) {
    std::vector<std::decay_t<std::invoke_result_t<Convert, const T&>>> converted;
    std::ranges::transform(values, std::back_inserter(converted), convert);
    return converted;
}

template <class T>
int Append(std::vector<T>& list, T value) {
    list.push_back(std::move(value));
    return static_cast<int>(list.size()) - 1;
}

// Negating x flips the side a triangle's corner order faces, so two corners trade places to agree
// with the mirrored normals: 0 1 2 becomes 0 2 1.
std::vector<std::uint32_t> CounterClockwise(std::vector<std::uint32_t> indices) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
    return indices;
}

} // namespace

// The other methods take the first buffer and the first scene for granted, so both are made here.
GlbWriter::GlbWriter() : m_Model(std::make_unique<tinygltf::Model>()) {
    m_Model->asset.version = "2.0";
    m_Model->buffers.emplace_back();
    m_Model->scenes.emplace_back();
    m_Model->defaultScene = 0;
}

// Defined here because the unique_ptr needs the complete tinygltf::Model to delete it, and the
// header only declares that class.
GlbWriter::~GlbWriter() = default;

// Nodes have no rotation, so subtraction alone gives the place under the parent: a child at height
// 1.5 under a parent at 1 gets 0.5. An unknown parent throws before anything is stored, which
// keeps both position lists in step with the model's nodes.
int GlbWriter::AddNode(const std::string& name, int parent, Vector3 position) {
    m_LocalPositions.push_back(parent == NO_PARENT ? position : position - m_Positions.at(parent));
    m_Positions.push_back(position);
    tinygltf::Node node;
    node.name = name;
    node.translation = Numbers(Mirror(m_LocalPositions.back()));
    // The node goes in before the parent's child list is looked up, since growing the node list
    // can move the parent.
    const int index = Append(m_Model->nodes, std::move(node));
    (parent == NO_PARENT ? m_Model->scenes.front().nodes : m_Model->nodes[parent].children).push_back(index);
    return index;
}

Vector3 GlbWriter::LocalPosition(int node) const {
    return m_LocalPositions.at(node);
}

// T must be packed just as `componentType` and `type` say, because its bytes are copied as they
// lie and no stride is set.
template <class T>
int GlbWriter::AddAccessor(const std::vector<T>& elements, int componentType, int type) {
    std::vector<unsigned char>& buffer = m_Model->buffers.front().data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = elements.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor accessor;
    accessor.bufferView = Append(m_Model->bufferViews, std::move(view));
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = elements.size();
    return Append(m_Model->accessors, std::move(accessor));
}

// Normals and translation keys come through here too, as they mirror like positions. The bounds
// are taken after mirroring, so x from 1 to 3 gives -3 to -1. An empty list throws at at(0).
int GlbWriter::AddPoints(std::vector<Vector3> points) {
    points = Map(points, &Mirror);
    const int index = AddAccessor(points, FLOAT, TINYGLTF_TYPE_VEC3);
    m_Model->accessors[index].minValues =
        Numbers(std::accumulate(points.begin(), points.end(), points.at(0), &Vector3::Min));
    m_Model->accessors[index].maxValues =
        Numbers(std::accumulate(points.begin(), points.end(), points.at(0), &Vector3::Max));
    return index;
}

// Nothing is shared between calls: the same surface given twice makes two materials and stores its
// texture twice.
int GlbWriter::AddMaterial(const Surface& surface) {
    tinygltf::Material material;
    material.name = surface.name;
    // glTF reads a missing metallic factor as 1, which is fully metal.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.emissiveFactor = Numbers(surface.emission.Linear().ToVector4().XYZ());
    tinygltf::Value::Object extras{{"shader", tinygltf::Value(surface.shader)}};
    // emplace keeps an existing entry, so a value named "shader" does not replace the shader's
    // name.
    for (const auto& [name, value] : surface.values)
        extras.emplace(name, tinygltf::Value(static_cast<double>(value)));
    material.extras = tinygltf::Value(std::move(extras));
    if (!surface.texturePng.empty()) {
        tinygltf::Texture texture;
        texture.source = AddImage(surface.texturePng);
        material.pbrMetallicRoughness.baseColorTexture.index = Append(m_Model->textures, std::move(texture));
    }
    // The cutoff is left at glTF's default of 0.5.
    if (surface.alphaTest)
        material.alphaMode = "MASK";
    return Append(m_Model->materials, std::move(material));
}

int GlbWriter::AddImage(const std::vector<std::uint8_t>& png) {
    std::vector<unsigned char>& buffer = m_Model->buffers.front().data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    // The length is that of the PNG alone; the padding added below belongs to no view.
    view.byteLength = png.size();
    buffer.insert(buffer.end(), png.begin(), png.end());
    PadBuffer();
    tinygltf::Image image;
    image.name = "Image" + std::to_string(m_Model->images.size());
    image.mimeType = "image/png";
    image.bufferView = Append(m_Model->bufferViews, std::move(view));
    return Append(m_Model->images, std::move(image));
}

void GlbWriter::PadBuffer() {
    std::vector<unsigned char>& buffer = m_Model->buffers.front().data;
    // Rounds up with zero bytes: a size of 5 becomes 8, and 8 stays 8.
    buffer.resize((buffer.size() + 3) / 4 * 4);
}

int GlbWriter::AddSkin(const std::vector<int>& bones) {
    tinygltf::Skin skin;
    skin.joints = bones;
    // An unrotated bone is undone by moving back from its place in the model: one at (1, 2, 0) is
    // mirrored to (-1, 2, 0), so its matrix moves by (1, -2, 0). The matrices keep the order of
    // `bones`, which the vertices' bone numbers index.
    const auto bindPose = [&](int bone) { return Matrix4::Translate(-Mirror(m_Positions.at(bone))); };
    skin.inverseBindMatrices = AddAccessor(Map(bones, bindPose), FLOAT, TINYGLTF_TYPE_MAT4);
    return Append(m_Model->skins, std::move(skin));
}

void GlbWriter::AddMesh(const std::string& name, const MeshData& data, const Surface& surface,
                        const std::vector<int>& bones) {
    MeshData whole = data;
    // Without sub-meshes the other overload makes one part of all the indices, which fits the
    // single surface.
    whole.subMeshes.clear();
    AddMesh(name, whole, std::vector<Surface>{surface}, bones);
}

void GlbWriter::AddMesh(const std::string& name, const MeshData& data, const std::vector<Surface>& surfaces,
                        const std::vector<int>& bones) {
    const std::vector<SubMesh> subMeshes =
        data.subMeshes.empty() ? std::vector<SubMesh>{{0, static_cast<std::uint32_t>(data.indices.size())}}
                               : data.subMeshes;
    // Checked before the model is touched, so a mismatch adds nothing.
    if (subMeshes.size() != surfaces.size())
        throw std::invalid_argument(name + " has " + std::to_string(subMeshes.size()) + " sub-meshes and " +
                                    std::to_string(surfaces.size()) + " surfaces");
    tinygltf::Mesh mesh;
    mesh.name = name;
    for (std::size_t index = 0; index < subMeshes.size(); ++index) {
        const SubMesh& part = subMeshes[index];
        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(surfaces[index]);
        // A first index of 6 and a count of 3 copy indices 6 to 8. The range must lie within the
        // mesh's indices.
        const auto first = data.indices.begin() + part.firstIndex;
        primitive.indices = AddAccessor(CounterClockwise({first, first + part.indexCount}),
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
    }
    // Each vertex list is written once, whatever the number of sub-meshes. Positions and normals
    // must not be empty, or AddPoints throws.
    std::map<std::string, int> attributes;
    attributes["POSITION"] = AddPoints(data.positions);
    attributes["NORMAL"] = AddPoints(data.normals);
    attributes["COLOR_0"] = AddAccessor(Map(data.colors, &Color::Linear), FLOAT, TINYGLTF_TYPE_VEC4);
    // glTF counts v from the top of the image, so 0.25 becomes 0.75.
    if (!data.uvs.empty())
        attributes["TEXCOORD_0"] =
            AddAccessor(Map(data.uvs, [](Vector2 uv) { return Vector2(uv.x, 1 - uv.y); }), FLOAT, TINYGLTF_TYPE_VEC2);

    // The mesh's own node takes the next index as well, so nodes added later count on from it.
    const int node = AddNode(name);
    // Without bones the mesh's bone weights are left out.
    if (!bones.empty()) {
        attributes["JOINTS_0"] = AddAccessor(Map(data.boneWeights, &BoneWeights::bones),
                                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4);
        attributes["WEIGHTS_0"] = AddAccessor(Map(data.boneWeights, &BoneWeights::weights), FLOAT, TINYGLTF_TYPE_VEC4);
        m_Model->nodes[node].skin = AddSkin(bones);
    }
    // The sub-meshes share the vertices.
    for (tinygltf::Primitive& primitive : mesh.primitives)
        primitive.attributes = attributes;
    m_Model->nodes[node].mesh = Append(m_Model->meshes, std::move(mesh));
}

void GlbWriter::AddClip(const Clip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    tinygltf::Value::Object extras{{"loop", tinygltf::Value(clip.loop)}};
    if (!clip.rootMotion.empty())
        extras.emplace("rootMotion", clip.rootMotion);
    animation.extras = tinygltf::Value(std::move(extras));

    // `values` is the index of an accessor already written. The times must be ascending and not
    // empty, since their first and last serve as the bounds.
    const auto addChannel = [&](int node, const char* property, const std::vector<float>& times, int values) {
        tinygltf::AnimationSampler sampler;
        sampler.input = AddAccessor(times, FLOAT, TINYGLTF_TYPE_SCALAR);
        sampler.output = values;
        m_Model->accessors[sampler.input].minValues = {times.front()};
        m_Model->accessors[sampler.input].maxValues = {times.back()};
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        // Samplers are numbered within their animation, not across the model.
        channel.sampler = Append(animation.samplers, std::move(sampler));
        channel.target_node = node;
        channel.target_path = property;
    };
    // Position keys replace a node's translation, so they are relative to its parent, as
    // LocalPosition is. An empty track adds no channel.
    for (const auto& [node, track] : clip.tracks) {
        if (!track.position.IsEmpty())
            addChannel(node, "translation", track.position.times, AddPoints(track.position.values));
        if (!track.rotation.IsEmpty())
            addChannel(node, "rotation", track.rotation.times,
                       AddAccessor(Map(track.rotation.values, &MirrorRotation), FLOAT, TINYGLTF_TYPE_VEC4));
    }
    m_Model->animations.push_back(std::move(animation));
}

std::vector<std::uint8_t> GlbWriter::SingleMesh(const std::string& name, const MeshData& mesh, const Surface& surface) {
    GlbWriter model;
    model.AddMesh(name, mesh, surface);
    return model.Finish();
}

// Leaves the model as it is, so more can be added and written afterwards.
std::vector<std::uint8_t> GlbWriter::Finish() const {
    std::ostringstream stream;
    // The flags turn indented JSON off and the binary form on.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(m_Model.get(), stream, false, true))
        throw IoException("Could not write a model");
    // The view points into the stream, so the bytes are copied out before the stream goes.
    const std::string_view bytes = stream.view();
    return {bytes.begin(), bytes.end()};
}

} // namespace ContentBuilder
