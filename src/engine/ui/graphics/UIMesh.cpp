/*
 * Vertices and the indices that join them into triangles are kept in two lists, which grow
 * together. Quads, appended meshes and triangle streams all add their vertices first and then
 * indices counted from where those begin. Clearing keeps the room of both lists, so a mesh that is
 * refilled need not allocate again.
 */
#include "engine/ui/graphics/UIMesh.h"

#include <stdexcept>

namespace Engine {

void UIMesh::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void UIMesh::Reserve(int quads) {
    m_Vertices.reserve(static_cast<std::size_t>(quads) * 4);
    m_Indices.reserve(static_cast<std::size_t>(quads) * 6);
}

void UIMesh::AddTriangle(int a, int b, int c) {
    // Checked before anything is stored, so a refused triangle leaves the indices as they were. A
    // negative index would otherwise turn into a huge unsigned one.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= VertexCount()) {
        throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    }
    for (const int index : {a, b, c}) {
        m_Indices.push_back(static_cast<std::uint32_t>(index));
    }
}

void UIMesh::AddQuad(const std::array<UIVertex, 4>& corners) {
    const int first = VertexCount();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    // The two triangles share the diagonal from the first corner to the third. In a mesh of four
    // vertices the new quad gets 4, 5, 6 and 6, 7, 4.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UIMesh::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
    AddQuad({{
        {.position = {rect.XMin(), rect.YMax(), 0}, .color = color, .uv0 = {uv.XMin(), uv.YMax()}},
        {.position = {rect.XMax(), rect.YMax(), 0}, .color = color, .uv0 = {uv.XMax(), uv.YMax()}},
        {.position = {rect.XMax(), rect.YMin(), 0}, .color = color, .uv0 = {uv.XMax(), uv.YMin()}},
        {.position = {rect.XMin(), rect.YMin(), 0}, .color = color, .uv0 = {uv.XMin(), uv.YMin()}},
    }});
}

void UIMesh::Append(const UIMesh& other) {
    // Taken before the insertion: index 2 of a mesh appended to eight vertices becomes 10. `other`
    // must be a different mesh, as both its lists are read while these grow.
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), other.m_Vertices.begin(), other.m_Vertices.end());
    for (const std::uint32_t index : other.m_Indices) {
        m_Indices.push_back(first + index);
    }
}

void UIMesh::GetTriangleStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // Shared vertices are written out once for each use, so a quad's four become six.
    for (const std::uint32_t index : m_Indices) {
        stream.push_back(m_Vertices[index]);
    }
}

void UIMesh::AddTriangleStream(std::span<const UIVertex> stream) {
    const int first = VertexCount();
    m_Vertices.insert(m_Vertices.end(), stream.begin(), stream.end());
    // Adds to what is there, without merging equal vertices. One or two left over at the end stay
    // without a triangle: seven vertices make two triangles.
    for (int index = first; index + 2 < VertexCount(); index += 3) {
        AddTriangle(index, index + 1, index + 2);
    }
}

} // namespace Engine
