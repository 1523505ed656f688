/*
 * Packs the meshes of a canvas's graphics into shared vertex and index arrays and cuts these into
 * batches. A frame is `Begin`, one `Add` for each item in drawing order, then `End`. `Add`
 * compares an item with the slot at the same position and rewrites that slot in place if it can;
 * otherwise it just stores the item, and `End` lays out all slots anew. Batches are spans into the
 * arrays, so a rewrite in place shows in them at once, while a new layout has to make them again.
 */
#include "engine/ui/canvas/CanvasBatcher.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/UIMesh.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

constexpr std::size_t VERTICES_PER_QUAD = 4;
constexpr std::size_t INDICES_PER_QUAD = 6;
/// A text's slot has room for a few more glyphs, so that a counting number does not move everything drawn after it.
constexpr std::size_t SPARE_GLYPHS = 4;

bool IsText(const UIMesh& mesh) {
    // A mesh counts as text when its first vertex has a source index of zero or more; an empty
    // mesh does not.
    return !mesh.Vertices().empty() && mesh.Vertices().front().sourceIndex >= 0;
}

} // namespace

void CanvasBatcher::Begin() {
    // The slots stay, since the coming items are compared with them.
    m_Added = 0;
}

void CanvasBatcher::Add(const CanvasItem& item) {
    // Slots are matched by position and not by graphic. When A, B becomes X, A, B, then X meets
    // the slot of A, A meets that of B, and B gets a new slot.
    if (m_Added == m_Slots.size()) {
        m_Slots.emplace_back();
        m_SlotsOutOfDate = true;
    }
    Slot& slot = m_Slots[m_Added++];
    if (slot.item == item) {
        return;
    }
    // Another state or texture may belong in another batch, and a larger mesh would run into the
    // next slot. A text of 10 glyphs with 4 vertices each gets room for 56 vertices, so 14 such
    // glyphs still fit and 15 force a new layout. Once set, the flag holds until `End`.
    m_SlotsOutOfDate = m_SlotsOutOfDate || slot.item.state != item.state || slot.item.texture != item.texture ||
                       item.mesh->Vertices().size() > slot.vertices.count ||
                       item.mesh->Indices().size() > slot.indices.count;
    // Both comparisons need the slot's old item, so they come before it is replaced.
    const bool isPlacedAlike = slot.item.toCanvas == item.toCanvas && slot.item.tint == item.tint;
    // An edit names its vertices relative to one version of the mesh, so the slot must hold just
    // that version, written in full. Zero is the default of both version fields and must not count
    // as a match.
    const bool isEditOfWritten = isPlacedAlike && item.editedFrom != 0 && item.editedFrom == slot.item.meshVersion &&
                                 item.mesh == slot.item.mesh && slot.written >= item.mesh->Vertices().size();
    slot.item = item;
    // The slot's ranges may be stale now, and `End` writes the slot once they are assigned.
    if (m_SlotsOutOfDate) {
        return;
    }
    if (isEditOfWritten) {
        WriteEdited(slot);
    } else {
        Write(slot, isPlacedAlike);
    }
}

void CanvasBatcher::End() {
    // Fewer items than slots also needs a new layout, or the leftover slots would still be drawn.
    if (!m_SlotsOutOfDate && m_Added == m_Slots.size()) {
        return;
    }
    m_Slots.resize(m_Added);
    // The order matters: `AssignSlots` sizes the arrays and sets the run and texture slot that
    // `Write` reads, and `MakeBatches` takes spans that a later resize could leave dangling.
    AssignSlots();
    for (Slot& slot : m_Slots) {
        Write(slot, false);
    }
    MakeBatches();
    m_SlotsOutOfDate = false;
}

void CanvasBatcher::AssignSlots() {
    m_Runs.clear();
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (Slot& slot : m_Slots) {
        const UIMesh& mesh = *slot.item.mesh;
        const std::size_t spareQuads = IsText(mesh) ? SPARE_GLYPHS : 0;
        // Starts are running totals: after an image with 4 vertices and 6 indices, the next slot
        // starts at vertex 4 and index 6.
        slot.vertices = {vertexCount, mesh.Vertices().size() + spareQuads * VERTICES_PER_QUAD};
        slot.indices = {indexCount, mesh.Indices().size() + spareQuads * INDICES_PER_QUAD};
        vertexCount += slot.vertices.count;
        indexCount += slot.indices.count;
        JoinRun(slot);
    }
    m_Vertices.resize(vertexCount);
    m_Sources.resize(vertexCount);
    m_Indices.resize(indexCount);
}

void CanvasBatcher::JoinRun(Slot& slot) {
    const CanvasItem& item = slot.item;
    // Only the default material is known to sample more than a batch's first texture.
    const int textureSlots = item.state.material ? 1 : static_cast<int>(std::tuple_size_v<decltype(Run::textures)>);
    // Gives the slot that already has the texture, else the first free one, else `textureSlots`
    // for a full run. With the default material, textures A, B, A get slots 0, 1, 0, and a fifth
    // different texture starts a new run.
    const auto findTextureSlot = [&](const Run& run) {
        int index = 0;
        while (index < textureSlots && run.textures[index] && run.textures[index].Get() != item.texture) {
            ++index;
        }
        return index;
    };

    if (m_Runs.empty() || m_Runs.back().state != item.state || findTextureSlot(m_Runs.back()) == textureSlots) {
        // The run takes a `Ptr` to the material, and below to the texture, because its batches are
        // read after the item's own pointers may have ended.
        m_Runs.push_back({.state = item.state,
                          .material = Ptr<Material>(item.state.material),
                          .vertices = {slot.vertices.start, 0},
                          .indices = {slot.indices.start, 0}});
    }
    Run& run = m_Runs.back();
    slot.run = m_Runs.size() - 1;
    slot.textureSlot = findTextureSlot(run);
    run.textures[slot.textureSlot] = Ptr<Texture>(item.texture);
    run.vertices.count += slot.vertices.count;
    run.indices.count += slot.indices.count;
}

BatchVertex CanvasBatcher::Written(const Slot& slot, const UIVertex& vertex) const {
    const CanvasItem& item = slot.item;
    // A white tint leaves the vertex color as it is, without a trip through floating point.
    return BatchVertex{.position = item.toCanvas.TransformPoint(vertex.position),
                       .color =
                           item.tint != Color::White() ? Color32(vertex.color.ToColor() * item.tint) : vertex.color,
                       .uv = vertex.uv0,
                       .uv1 = vertex.uv1,
                       .textureSlot = static_cast<float>(slot.textureSlot)};
}

void CanvasBatcher::WriteEdited(Slot& slot) {
    const std::span<const UIVertex> vertices = slot.item.mesh->Vertices();
    // The indices and `written` stay as they are, since an edit in place changes vertices within
    // what was already written.
    for (std::size_t i = slot.item.editedStart; i < slot.item.editedEnd && i < vertices.size(); ++i) {
        m_Sources[slot.vertices.start + i] = vertices[i];
        m_Vertices[slot.vertices.start + i] = Written(slot, vertices[i]);
    }
}

void CanvasBatcher::Write(Slot& slot, bool onlyChanges) {
    const CanvasItem& item = slot.item;
    const auto written = [&](const UIVertex& vertex) { return Written(slot, vertex); };
    const std::span<const UIVertex> vertices = item.mesh->Vertices();
    const std::span<UIVertex> sources = std::span(m_Sources).subspan(slot.vertices.start, vertices.size());
    const std::span<BatchVertex> out = std::span(m_Vertices).subspan(slot.vertices.start, vertices.size());
    // Vertices are compared as bytes, in blocks, so that a mesh whose few glyphs changed costs little more than a
    // comparison of its memory. Equal bytes are an equal vertex; unequal bytes only cost a rewrite.
    static_assert(sizeof(UIVertex) == 9 * sizeof(float), "UIVertex has no padding to compare");
    constexpr std::size_t BLOCK = 16;
    // Just the first `written` sources can be compared. With 40 written and 48 now, blocks 0 to
    // 15, 16 to 31 and 32 to 39 are compared, and 40 to 47 are written outright.
    const std::size_t kept = onlyChanges ? std::min(slot.written, vertices.size()) : 0;
    for (std::size_t start = 0; start < kept; start += BLOCK) {
        const std::size_t end = std::min(start + BLOCK, kept);
        if (std::memcmp(&vertices[start], &sources[start], (end - start) * sizeof(UIVertex)) == 0) {
            continue;
        }
        for (std::size_t i = start; i < end; ++i) {
            if (std::memcmp(&vertices[i], &sources[i], sizeof(UIVertex)) != 0) {
                sources[i] = vertices[i];
                out[i] = written(vertices[i]);
            }
        }
    }
    for (std::size_t i = kept; i < vertices.size(); ++i) {
        sources[i] = vertices[i];
        out[i] = written(vertices[i]);
    }
    // Past a shrunk mesh's end, what was written still matches its kept source.
    slot.written = onlyChanges ? std::max(slot.written, vertices.size()) : vertices.size();

    // The unused end of the slot becomes triangles with no area.
    const auto base = static_cast<std::uint32_t>(slot.vertices.start - m_Runs[slot.run].vertices.start);
    const std::span<std::uint32_t> indices = std::span(m_Indices).subspan(slot.indices.start, slot.indices.count);
    // A batch's vertex span begins at its run, so indices count from there. In a run starting at
    // vertex 100, a slot at 108 has base 8, and mesh index 2 becomes 10.
    const auto used = std::ranges::transform(item.mesh->Indices(), indices.begin(),
                                             [&](std::uint32_t index) { return base + index; });
    std::fill(used.out, indices.end(), base);
}

void CanvasBatcher::MakeBatches() {
    m_Batches.clear();
    for (const Run& run : m_Runs) {
        Batch& batch = m_Batches.emplace_back();
        batch.vertices = std::span(m_Vertices).subspan(run.vertices.start, run.vertices.count);
        batch.indices = std::span(m_Indices).subspan(run.indices.start, run.indices.count);
        batch.material = run.material.Get();
        // The order must match `textureSlot` in the vertices: slot 0 is the main texture, and
        // slots 1 to 3 are the extra ones.
        batch.texture = run.textures[0].Get();
        batch.extraTextures = {run.textures[1].Get(), run.textures[2].Get(), run.textures[3].Get()};
        batch.clipRect = run.state.clipRect;
        batch.clipSoftness = run.state.clipSoftness;
        batch.stencil = run.state.stencil;
    }
}

} // namespace Engine
