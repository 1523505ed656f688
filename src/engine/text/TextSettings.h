#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// One of nine places in a rectangle, for texts and for the children of layout groups.
VELK_ENUM(TextAnchor, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
          LowerLeft = 6, LowerCenter = 7, LowerRight = 8);
VELK_ENUM(FontStyle, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3);
VELK_ENUM(HorizontalOverflow, Wrap = 0, Overflow = 1);
VELK_ENUM(VerticalOverflow, Truncate = 0, Overflow = 1);

/// How far right (x) and how far down (y) the anchor lies: 0, 0.5 or 1.
inline Vector2 AnchorFractions(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

/// Everything but the text itself that decides where glyphs go. Lengths are in the caller's own units.
struct TextSettings {
    float fontSize = 24;
    FontStyle style = FontStyle::Normal;
    Color color{1, 1, 1, 1};
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    /// The size of the box, and the point in it (0 to 1 from the bottom left) that is the origin of all positions.
    Vector2 extents{0, 0};
    Vector2 pivot{0, 1};

    bool operator==(const TextSettings&) const = default;
};

} // namespace Engine
