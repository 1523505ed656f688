/*
 * Builds a template object from a .glb or .gltf file. Materials are imported when the importer is
 * made; Import then creates the node tree, after it the renderers, and last the clips. The order
 * matters, because skins and clips refer to nodes by index and need their objects and final paths,
 * wherever in the tree they lie. The node table that links these steps has an entry for each node
 * in the file, and the entry has no object when the scene does not reach the node.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/model/private/GltfDocument.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Bounds the recursion of AddNode, so a long chain of nodes cannot exhaust the stack.
constexpr int MAX_DEPTH = 200;

// Anything but the two names gives linear, which is glTF's default.
KeyInterpolation InterpolationOf(const tinygltf::AnimationSampler& sampler) {
    if (sampler.interpolation == "STEP")
        return KeyInterpolation::Step;
    return sampler.interpolation == "CUBICSPLINE" ? KeyInterpolation::CubicSpline : KeyInterpolation::Linear;
}

void SetPose(Transform& transform, const tinygltf::Node& node) {
    // A matrix takes the place of the three separate values. It is mirrored before it is taken
    // apart, so its parts need no further conversion.
    if (!node.matrix.empty()) {
        const Matrix4 matrix = FromGltf::Matrix(node.matrix);
        transform.SetLocalPosition(matrix.Position());
        transform.SetLocalRotation(matrix.Rotation());
        transform.SetLocalScale(matrix.LossyScale());
        return;
    }
    // Values that the node leaves out become no translation, no rotation and a scale of 1.
    transform.SetLocalPosition(FromGltf::Point(FromGltf::Vector(node.translation, {}).XYZ()));
    transform.SetLocalRotation(FromGltf::Rotation(FromGltf::Vector(node.rotation, {0, 0, 0, 1})).Normalized());
    // Scale has no direction along x, so it is not mirrored.
    transform.SetLocalScale(FromGltf::Vector(node.scale, Vector4::One()).XYZ());
}

/// Clips find nodes by path, so a name has no slash and differs from its siblings'.
std::string NameUnder(const SceneObject& parent, const tinygltf::Node& node, int index) {
    std::string name = node.name;
    std::ranges::replace(name, '/', '_');
    // The index makes the name unique: a second "Arm" that is node 7 becomes "Arm_7", and a
    // nameless node 7 becomes "_7".
    return name.empty() || parent.Find(name) ? name + "_" + std::to_string(index) : name;
}

/// Makes a template of the file's scene. Its meshes, materials, textures and clips become parts of the file.
class ModelImporter {
public:
    explicit ModelImporter(ContentFile& file)
        : m_File(file), m_Document(file), m_Model(m_Document.model), m_Materials(ImportMaterials(m_Document, file)),
          m_Nodes(m_Model.nodes.size()) {}

    Ptr<SceneObject> Import() {
        const Ptr<SceneObject> root = SceneObject::CreateTemplate(m_File.Name());
        // A file without scenes is a valid library of parts, and shows nothing.
        if (!m_Model.scenes.empty() || m_Model.defaultScene >= 0) {
            // A default scene of -1 means that the file names none, and the first is taken.
            const tinygltf::Scene& scene = GltfDocument::At(m_Model.scenes, std::max(m_Model.defaultScene, 0), "scene");
            for (std::size_t index = 0; index < scene.nodes.size(); ++index)
                AddNode(scene.nodes[index], *root, "", 0, "scenes[0].nodes");
        }
        // A second pass, because a skin may use joints that come later in the tree than its mesh.
        // Nodes outside the scene are skipped.
        for (std::size_t node = 0; node < m_Nodes.size(); ++node) {
            if (m_Nodes[node].object && m_Model.nodes[node].mesh >= 0)
                AddRenderer(*m_Nodes[node].object, m_Model.nodes[node], GltfDocument::Place("nodes", node));
        }
        for (const tinygltf::Animation& animation : m_Model.animations)
            m_File.AddPart(ImportClip(animation));
        if (!m_Model.animations.empty() || !m_Model.skins.empty())
            root->AddComponent<Animator>();
        return root;
    }

private:
    struct Node {
        Handle<SceneObject> object;
        std::string path;
    };

    /// `place` is where the file names the node.
    void AddNode(int index, SceneObject& parent, const std::string& parentPath, int depth, const std::string& place) {
        // The table got its full size in the constructor and never grows, so the reference to the
        // entry stays valid through the recursion below.
        const tinygltf::Node& source = GltfDocument::At(m_Model.nodes, index, place);
        Node& node = m_Nodes[index];
        // An entry that already has an object was reached before, either through a second parent
        // or through a cycle.
        if (node.object || depth > MAX_DEPTH)
            throw FormatException(place + " names " + GltfDocument::Place("nodes", index) +
                                  " again: the nodes do not form a tree");
        node.object = SceneObject::Create(NameUnder(parent, source, index), parent.GetTransform());
        // Built from the object's name, which NameUnder may have changed, so that clips find the
        // node: "Hips/Spine". The root's own name is not part of it.
        node.path = parentPath + node.object->Name();
        SetPose(*node.object->GetTransform(), source);
        const std::string childrenPlace = GltfDocument::Place("nodes", index) + ".children";
        for (const int child : source.children)
            AddNode(child, *node.object, node.path + "/", depth + 1, childrenPlace);
    }

    void AddRenderer(SceneObject& object, const tinygltf::Node& node, const std::string& place) {
        // Nodes with the same mesh and skin share one imported mesh, which is added to the file
        // once. The same mesh with another skin is imported again.
        GltfMesh& imported = m_Meshes[{node.mesh, node.skin}];
        if (!imported.mesh) {
            imported = ImportMesh(m_Document, node.mesh, node.skin, place);
            m_File.AddPart(imported.mesh);
        }
        std::vector<Ptr<Material>> materials;
        const std::string meshPlace = GltfDocument::Place("meshes", static_cast<std::size_t>(node.mesh));
        for (std::size_t index = 0; index < imported.materials.size(); ++index) {
            const int material = imported.materials[index];
            // ImportMaterials puts the default material last, for primitives that name none.
            materials.push_back(material < 0
                                    ? m_Materials.back()
                                    : GltfDocument::At(m_Materials, material, meshPlace + ".primitives.material"));
        }

        const Handle<MeshRenderer> renderer =
            node.skin < 0 ? object.AddComponent<MeshRenderer>() : AddSkin(object, node.skin, place + ".skin");
        renderer->mesh = imported.mesh;
        renderer->SetSharedMaterials(materials);
    }

    Handle<MeshRenderer> AddSkin(SceneObject& object, int index, const std::string& place) const {
        const tinygltf::Skin& skin = GltfDocument::At(m_Model.skins, index, place);
        const std::string skinPlace = GltfDocument::Place("skins", static_cast<std::size_t>(index));
        const Handle<SkinnedMeshRenderer> renderer = object.AddComponent<SkinnedMeshRenderer>();
        // A joint outside the scene gives a null bone instead of being left out, so the bones keep
        // the order of the skin's joints.
        for (const int joint : skin.joints)
            renderer->bones.push_back(TransformOf(joint, skinPlace + ".joints"));
        // Without a skeleton node the first joint serves as root, looked up through At because the
        // list may be empty.
        renderer->rootBone = skin.skeleton >= 0 ? TransformOf(skin.skeleton, skinPlace + ".skeleton")
                                                : TransformOf(GltfDocument::At(skin.joints, 0, skinPlace + ".joints"),
                                                              skinPlace + ".joints");
        return renderer;
    }

    Handle<Transform> TransformOf(int node, const std::string& place) const {
        const Handle<SceneObject>& object = GltfDocument::At(m_Nodes, node, place).object;
        return object ? object->GetTransform() : nullptr;
    }

    // Gathers the channels into one track for each target node, so translation, rotation and scale
    // of a node end up together. The map sorts the tracks by node index.
    Ptr<AnimationClip> ImportClip(const tinygltf::Animation& animation) const {
        std::map<int, NodeTrack> tracks;
        // Works out the index from the address, so the argument must be an element of the model's
        // own list and not a copy.
        const std::size_t index = static_cast<std::size_t>(&animation - m_Model.animations.data());
        const std::string place = GltfDocument::Place("animations", index);
        for (std::size_t channelIndex = 0; channelIndex < animation.channels.size(); ++channelIndex) {
            const tinygltf::AnimationChannel& channel = animation.channels[channelIndex];
            const std::string channelPlace = place + "." + GltfDocument::Place("channels", channelIndex);
            // Channels without a target, or with one outside the scene, are dropped before a track
            // is made. Every node in the map therefore has an object, which the loop below relies
            // on.
            if (channel.target_node >= 0 && TransformOf(channel.target_node, channelPlace + ".target.node")) {
                const tinygltf::AnimationSampler& sampler =
                    GltfDocument::At(animation.samplers, channel.sampler, channelPlace + ".sampler");
                ReadChannel(sampler, channel.target_path, tracks[channel.target_node],
                            place + "." + GltfDocument::Place("samplers", static_cast<std::size_t>(channel.sampler)));
            }
        }
        ClipData data;
        // A missing extra reads as an empty value, so a clip does not loop unless the file says
        // so.
        const auto extra = [&](const char* name) {
            return animation.extras.Has(name) ? animation.extras.Get(name) : tinygltf::Value();
        };
        data.loop = extra("loop").Get<bool>();
        for (auto& [node, track] : tracks) {
            track.path = m_Nodes[node].path;
            // Compares the object's final name, not its path. If several animated nodes have that
            // name, the one with the highest index wins.
            if (m_Nodes[node].object->Name() == extra("rootMotion").Get<std::string>())
                data.rootMotion = track.path;
            data.nodes.push_back(std::move(track));
        }
        const Ptr<AnimationClip> clip = Make<AnimationClip>(std::move(data));
        clip->SetName(animation.name);
        return clip;
    }

    void ReadChannel(const tinygltf::AnimationSampler& sampler, const std::string& property, NodeTrack& track,
                     const std::string& place) const {
        const std::vector<double> seconds = m_Document.Numbers(sampler.input, 1, place + ".input");
        const std::vector<float> times(seconds.begin(), seconds.end());
        const std::string output = place + ".output";
        // Other properties, such as morph weights, leave the track unchanged.
        if (property == "translation") {
            track.position = {times, m_Document.Points(sampler.output, output), InterpolationOf(sampler)};
        } else if (property == "rotation") {
            track.rotation = {times, m_Document.Rotations(sampler.output, output), InterpolationOf(sampler)};
        } else if (property == "scale") {
            // Goes through Vectors and not Points, which would negate the x scale.
            track.scale = {times, {}, InterpolationOf(sampler)};
            std::ranges::transform(m_Document.Vectors(sampler.output, output), std::back_inserter(track.scale.values),
                                   &Vector4::XYZ);
        }
    }

    // Members are initialized in this order: the model reference points into the document, and
    // materials and nodes are made from both.
    ContentFile& m_File;
    GltfDocument m_Document;
    const tinygltf::Model& m_Model;
    std::vector<Ptr<Material>> m_Materials;
    std::vector<Node> m_Nodes;
    /// By mesh and skin.
    std::map<std::pair<int, int>, GltfMesh> m_Meshes;
};

// The importer lives for one load only, and the parsed document goes with it.
const ContentLoader loader({".glb", ".gltf"},
                           [](ContentFile& file) -> Ptr<Asset> { return ModelImporter(file).Import(); });

} // namespace
} // namespace Engine
