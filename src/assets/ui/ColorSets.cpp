/*
 * Registers the two colour assets and answers their lookups through one helper with a range check.
 */
#include "assets/ui/ColorSets.h"

namespace Velk {

namespace {

// Of 3 colours, indexes 0 to 2 are read, while -1 and 3 give {0, 0, 0, 0}.
Color ColorAt(const std::vector<Color>& colors, int index) {
    return index >= 0 && index < std::ssize(colors) ? colors[index] : Color{0, 0, 0, 0};
}

} // namespace

VELK_REGISTER(ColorSetAsset) {
    VELK_FIELDS(m_Colors);
}

VELK_REGISTER(DynamicGraphicsColorDataSet) {
    VELK_FIELDS(ColorDefine);
}

Color ColorSetAsset::ElementAt(int index) const {
    return ColorAt(m_Colors, index);
}

Color DynamicGraphicsColorDataSet::GetColor(Velk::ColorDefine define) const {
    return ColorAt(ColorDefine, static_cast<int>(define));
}

} // namespace Velk
