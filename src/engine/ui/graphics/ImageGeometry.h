#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/graphics/UIMesh.h"

namespace Engine {

VELK_ENUM(FillMethod, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4);
/// Where a fill starts. A straight fill starts at a side, a full turn points at it, and a half turn is centred on it.
/// A quarter turn is centred on the corner at that side's counter-clockwise end: Bottom is the bottom right.
VELK_ENUM(FillOrigin, Left = 0, Top = 1, Right = 2, Bottom = 3);

/// The meshes of an image's four ways to cover its rectangle.
struct ImageGeometry {
    Rect rect;
    Color32 color;
    Rect uv{0, 0, 1, 1};
    /// `uv` without the border.
    Rect innerUv{0, 0, 1, 1};
    /// Left, bottom, right and top, in the rectangle's units. When two do not fit, all four shrink alike.
    Vector4 border;
    bool fillCenter = true;

    void AddSliced(UIMesh& mesh) const;
    /// Like sliced, but the middle and the sides repeat every `tileSize`.
    void AddTiled(UIMesh& mesh, Vector2 tileSize) const;
    void AddFilled(UIMesh& mesh, FillMethod method, FillOrigin origin, float amount, bool clockwise) const;
};

} // namespace Engine
