#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Puts the object of `root` and every object under it, active or not, on `layer`.
void SetLayerRecursively(const Handle<Transform>& root, int layer);

} // namespace Engine
