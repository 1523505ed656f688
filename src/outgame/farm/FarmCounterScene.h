#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

/// What the farm counter is opened with: the home's farms and their buildings.
class FarmCounterSceneParam final : public Object {
public:
    std::vector<Ptr<UserFarmModel>> UserFarmModels;
    std::vector<Ptr<UserFarmBuildingModel>> UserFarmBuildingModels;
    Action<> OnClose;
};

/// The farm counter: the farms, their training and buddies, opened from the home's farm menu.
class FarmCounterScene : public PlaceholderSceneOf<FarmCounterSceneParam> {
public:
    using SceneParam = FarmCounterSceneParam;

private:
    VELK_REFLECT(FarmCounterScene);
};

} // namespace Velk
