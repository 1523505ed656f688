#pragma once

#include "assets/Loading.h"
#include "engine/core/Pending.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

struct FarmBuildingModel;

/// Builds a farm building's training object with its preview monster.
class FarmTrainingObjectLoader final {
public:
    /// Succeeds with the training object's scene object, inactive, its monster in place; cancelling stops every load
    /// it started and destroys what it made.
    using Loading = Nivora::Loading<Handle<SceneObject>>;

    static Ptr<Loading> Load(const Ptr<FarmBuildingModel>& /*farmBuilding*/) {
        VELK_PENDING("FarmTrainingObjectLoader::Load");
        return Make<Loading>(Error(std::runtime_error("Farm training objects are not built yet")));
    }
};

} // namespace Velk
