#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Velk {

/// The camera through which a UI element is seen: the UI camera, or none on a screen canvas.
inline Handle<Camera> EventCameraOf(const Component& element) {
    const Handle<Canvas> canvas = element.GetComponentInParent<Canvas>(Inactive::Include);
    return canvas ? canvas->EventCamera() : nullptr;
}

} // namespace Velk
