#pragma once

#include "engine/core/Ptr.h"

namespace Velk {
class CameraManager;
} // namespace Velk

namespace Testing {

/// A camera manager over a main camera, made in the scene; the answer is the manager.
Engine::Handle<Velk::CameraManager> StartMainCamera();

} // namespace Testing
