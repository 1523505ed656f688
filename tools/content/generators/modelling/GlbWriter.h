#pragma once

#include "engine/animation/KeyTrack.h"
#include "engine/render/Mesh.h"

#include <map>
#include <memory>

namespace tinygltf {
class Model;
}

namespace ContentBuilder {

using namespace Engine;

/// Builds an ordinary binary glTF file from things given in the engine's space.
class GlbWriter {
public:
    static constexpr int NO_PARENT = -1;

    struct Surface {
        std::string name;
        std::string shader = "Lit";
        Color emission = Color::Black();
        /// The base texture as a PNG file; empty for none. The mesh's UVs map it.
        std::vector<std::uint8_t> texturePng;
        /// Pixels whose alpha is below one half are cut away.
        bool alphaTest = false;
        /// Further values of the material by their names, such as a floor's "_GroundType".
        std::map<std::string, float> values;
    };

    struct Clip {
        std::string name;
        bool loop = false;
        /// The name of the node whose keys are root motion, if any.
        std::string rootMotion;
        /// By node. The keys are linear, and the paths are not used.
        std::map<int, NodeTrack> tracks;
    };

    GlbWriter();
    ~GlbWriter();

    /// An unrotated node at `position` in the model's space. Returns its index; they count up from 0.
    int AddNode(const std::string& name, int parent = NO_PARENT, Vector3 position = {});
    Vector3 LocalPosition(int node) const;
    /// A root node with a vertex-coloured mesh. The mesh's bone numbers index `bones`, which are nodes.
    void AddMesh(const std::string& name, const MeshData& mesh, const Surface& surface,
                 const std::vector<int>& bones = {});
    /// The same with a surface for each of the mesh's sub-meshes, which share its vertices.
    void AddMesh(const std::string& name, const MeshData& mesh, const std::vector<Surface>& surfaces,
                 const std::vector<int>& bones = {});
    void AddClip(const Clip& clip);

    std::vector<std::uint8_t> Finish() const;
    /// A whole file of one root node with that mesh, named `name`, under one surface.
    static std::vector<std::uint8_t> SingleMesh(const std::string& name, const MeshData& mesh, const Surface& surface);

private:
    template <class T>
    int AddAccessor(const std::vector<T>& elements, int componentType, int type);
    int AddPoints(std::vector<Vector3> points);
    int AddMaterial(const Surface& surface);
    int AddImage(const std::vector<std::uint8_t>& png);
    /// Keeps the next view four-aligned.
    void PadBuffer();
    int AddSkin(const std::vector<int>& bones);

    std::unique_ptr<tinygltf::Model> m_Model;
    std::vector<Vector3> m_Positions;
    std::vector<Vector3> m_LocalPositions;
};

} // namespace ContentBuilder
