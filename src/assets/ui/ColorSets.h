/*
 * Defines the named colour slots, some fixed colours and two assets that are lists of colours, one
 * read by plain index and the other by slot.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace Velk {

// Each number is a position in the list of DynamicGraphicsColorDataSet, so renumbering a name
// makes it read another entry. TEXT_MAX does not end the range: 9 to 12 follow it.
VELK_ENUM(ColorDefine, TEXT_DEFAULT_BLACK = 0, TEXT_DEFAULT_WHITE = 1, TEXT_DEFAULT_BUTTON_BROWN = 2, TEXT_UP = 3,
          TEXT_DOWN = 4, TEXT_COMBATPOWER = 5, TEXT_WEAK_ENHANCE = 6, TEXT_UP_LIGHT = 7, TEXT_MAX = 8,
          IMAGE_HATCHING_ACTIVE = 9, IMAGE_HATCHING_INACTIVE = 10, TEXT_ERROR = 11, TEXT_PLACE_HOLDER_GRAY = 12);

namespace ColorPalettes {
inline const Color RED = Color32{255, 71, 71, 255};
inline const Color BLUE = Color32{0, 114, 255, 255};
inline const Color GRAY = Color32{144, 144, 144, 255};
inline const Color WHITE = Color32{255, 249, 216, 255};
inline const Color WHITE_TRANSPARENT = Color32{255, 255, 255, 160};
inline const Color APPLE = Color32{238, 11, 37, 255};
inline const Color ATLANTICE = Color32{136, 239, 57, 255};
} // namespace ColorPalettes

class ColorSetAsset final : public Asset {
public:
    /// Transparent black outside the set.
    Color ElementAt(int index) const;

    std::vector<Color> m_Colors;
};

class DynamicGraphicsColorDataSet final : public Asset {
public:
    /// Transparent black for one that the table lacks.
    Color GetColor(Velk::ColorDefine define) const;

    // Entry n belongs to the slot numbered n, so TEXT_ERROR reads entry 11.
    std::vector<Color> ColorDefine;
};

} // namespace Velk
