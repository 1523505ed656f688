#pragma once

#include "engine/ui/graphics/UIMesh.h"

namespace Velk {

/// The corners of one glyph in a label's mesh.
struct Glyph {
    static constexpr int CORNER_COUNT = 4;

    static int CountIn(const UIMesh& mesh) { return mesh.VertexCount() / CORNER_COUNT; }
    Glyph(UIMesh& mesh, int index) : corners(mesh.Vertices().subspan(index * CORNER_COUNT, CORNER_COUNT)) {}

    Vector3& TopLeft() const { return corners[0].position; }
    Vector3& TopRight() const { return corners[1].position; }
    Vector3& BottomRight() const { return corners[2].position; }
    Vector3& BottomLeft() const { return corners[3].position; }
    /// Its character's place in the label's text, tags included.
    int SourceIndex() const { return corners[0].sourceIndex; }

    void Move(float x, float y) const {
        for (UIVertex& corner : corners)
            corner.position += Vector3(x, y, 0);
    }

    std::span<UIVertex> corners;
};

} // namespace Velk
