#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

namespace Velk::MeshColliderUtility {

/// The shared material with which the struck triangle of a mesh collider is drawn, or none.
Ptr<Material> GetMaterialByRaycastHit(const RaycastHit& hit);

} // namespace Velk::MeshColliderUtility
