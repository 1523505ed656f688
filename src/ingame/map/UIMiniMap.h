#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The in-game mini-map.
class UIMiniMap : public Component {
public:
    /// Whether the map turns with the camera.
    void SetRotateMiniMap(bool /*rotate*/) { VELK_PENDING("UIMiniMap::SetRotateMiniMap"); }
};

} // namespace Velk
