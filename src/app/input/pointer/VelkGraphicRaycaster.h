#pragma once

#include "engine/ui/events/Raycaster.h"

namespace Velk {

/// The raycaster of a layout that has no canvas of its own. All its hits have the same depth: what is drawn later is a
/// little nearer instead.
class VelkGraphicRaycaster : public GraphicRaycaster {
public:
    void Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) override;
};

} // namespace Velk
