#pragma once

#include "engine/core/Ptr.h"
#include "engine/render/Batch.h"
#include "engine/ui/graphics/UIMesh.h"

#include <vector>

namespace Engine {

/// What consecutive graphics must share to be drawn in one call, apart from room for their textures.
struct CanvasDrawState {
    Material* material = nullptr;
    std::optional<Rect> clipRect;
    Vector2 clipSoftness;
    BatchStencil stencil;

    bool operator==(const CanvasDrawState&) const = default;
};

/// One graphic as it is to be drawn. The pointers need only last until `CanvasBatcher::End`.
struct CanvasItem {
    const UIMesh* mesh = nullptr;
    /// Differs between any two meshes, and between any two contents of one.
    std::uint64_t meshVersion = 0;
    /// When the mesh was last changed in place from the version `editedFrom`, only these vertices differ from it.
    std::uint64_t editedFrom = 0;
    std::size_t editedStart = 0;
    std::size_t editedEnd = 0;
    Matrix4 toCanvas;
    Color tint;
    Texture* texture = nullptr;
    CanvasDrawState state;

    bool operator==(const CanvasItem&) const = default;
};

/// Merges a canvas's graphics, in drawing order, into few batches. It is given all of them every frame and touches only
/// what differs from the frame before: a changed item is rewritten in its slot as long as it fits there, and where only
/// its mesh changed, only the vertices that differ from the ones it was last written from, or that an edit in place of
/// the mesh it was last written from names.
class CanvasBatcher {
public:
    void Begin();
    void Add(const CanvasItem& item);
    void End();

    /// In the canvas's local space. They last until the next `Begin`.
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    struct Range {
        std::size_t start = 0;
        std::size_t count = 0;
    };
    struct Slot {
        CanvasItem item;
        Range vertices;
        Range indices;
        std::size_t run = 0;
        int textureSlot = 0;
        /// How many of the slot's vertices were written from the source vertices kept beside them, with the slot's
        /// present place, transform and tint.
        std::size_t written = 0;
    };
    /// The slots of one batch, with what the batch borrows.
    struct Run {
        CanvasDrawState state;
        Ptr<Material> material;
        std::array<Ptr<Texture>, 4> textures;
        Range vertices;
        Range indices;
    };

    void AssignSlots();
    void JoinRun(Slot& slot);
    /// With `onlyChanges`, rewrites only the vertices whose source differs from the one kept for them.
    void Write(Slot& slot, bool onlyChanges);
    void WriteEdited(Slot& slot);
    BatchVertex Written(const Slot& slot, const UIVertex& vertex) const;
    void MakeBatches();

    std::vector<Slot> m_Slots;
    std::vector<Run> m_Runs;
    std::vector<BatchVertex> m_Vertices;
    /// What each of `m_Vertices` was written from.
    std::vector<UIVertex> m_Sources;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    std::size_t m_Added = 0;
    bool m_SlotsOutOfDate = false;
};

} // namespace Engine
