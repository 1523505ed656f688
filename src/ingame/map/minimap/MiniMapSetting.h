#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// Where a field's mini-map picture lies in the map plane (x is world x, y is world z).
class MiniMapSetting : public Asset {
public:
    /// The picture's size in map units.
    Vector2 UIImageSize() const { return m_UIImageSize; }
    /// The footprint of the field.
    Vector2 FieldSize() const { return m_FieldSize; }
    /// The centre of the footprint.
    Vector2 OffsetPos() const { return m_OffsetPos; }
    void SetParam(Vector2 uiImageSize, Vector2 fieldSize, Vector2 offsetPos) {
        m_UIImageSize = uiImageSize;
        m_FieldSize = fieldSize;
        m_OffsetPos = offsetPos;
    }

private:
    VELK_REFLECT(MiniMapSetting);

    Vector2 m_UIImageSize;
    Vector2 m_FieldSize;
    Vector2 m_OffsetPos;
};

} // namespace Velk
