#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct UIVertex {
    /// In the local space of the graphic's rectangle.
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    /// Free for custom shaders.
    Vector2 uv1;
    /// In a text, the index of the glyph's character in the source; else -1.
    int sourceIndex = -1;
};

/// The triangles of one graphic. A quad has four vertices: top left, top right, bottom right, bottom left. As a
/// triangle stream it has six: TL, TR, BR, BR, BL, TL.
class UIMesh {
public:
    static constexpr int STREAM_VERTICES_PER_QUAD = 6;

    void Clear();
    /// Makes room for this many quads, so that a mesh that grows up to them allocates nothing.
    void Reserve(int quads);
    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    std::span<UIVertex> Vertices() { return m_Vertices; }
    std::span<const UIVertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }

    void AddVertex(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    /// Throws unless the three vertices have been added.
    void AddTriangle(int a, int b, int c);
    void AddQuad(const std::array<UIVertex, 4>& corners);
    void AddQuad(const Rect& rect, Color32 color, const Rect& uv);
    void Append(const UIMesh& other);

    /// Replaces `stream` with three vertices for each triangle.
    void GetTriangleStream(std::vector<UIVertex>& stream) const;
    void AddTriangleStream(std::span<const UIVertex> stream);

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

/// A component that edits the mesh of the graphic on its object after every rebuild. The enabled ones run in
/// component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    /// The quads that a mesh of `quads` has after this modifier, having made whatever room of its own it needs for
    /// them: for a graphic that makes room for its largest mesh when it is made.
    virtual int ReserveFor(int quads) { return quads; }
};

} // namespace Engine
