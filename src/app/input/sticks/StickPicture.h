#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

/// Moves a stick's knob by the offset, up to the radius. The knob grows towards the rim. While dragging, the indicator
/// points the same way; otherwise it is hidden.
void ShowStickDeflection(RectTransform& knob, RectTransform& indicator, Vector2 offset, float radius, bool isDragging);

} // namespace Velk
