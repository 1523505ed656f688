#pragma once

#include "engine/render/Batch.h"

#include <vector>

namespace Engine {

class Mesh;

/// Transparent things draw by ascending `order`, then by queue, then far to near, then as they were added.
struct DrawOrder {
    int order = 0;
    /// Where the thing is in the world.
    Vector3 position;
};

/// One sub-mesh with one material. Like a batch, it only borrows.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Matrix4 transform = Matrix4::Identity();
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
    /// Skinning matrices, from the mesh's space to the world.
    std::span<const Matrix4> bones;
    /// When not empty, the mesh is drawn once for each, in place of `transform`.
    std::span<const Matrix4> instances;
    bool receiveShadows = true;
};

/// What one camera, or the screen, is about to draw.
class DrawList {
public:
    struct Item {
        /// The item is the mesh when there is one, else the batch.
        MeshDraw mesh;
        Batch batch;
        DrawOrder order;

        const Material& GetMaterial() const;
    };

    void Add(const Batch& batch, const DrawOrder& order = {});
    void Add(const MeshDraw& mesh, const DrawOrder& order = {});
    void Clear() { m_Items.clear(); }
    std::span<const Item> Items() const { return m_Items; }

private:
    std::vector<Item> m_Items;
};

} // namespace Engine
