#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/farm/FarmDetail.h"

namespace Velk {

/// The farm whose buildings are managed.
class FarmBuildingManageSceneParameter final : public Object {
public:
    std::optional<Velk::FarmDetail> FarmDetail;
};

/// The training buildings of a farm: their upgrades and changes; it completes with ChangeBuilding when one changed.
class FarmBuildingManageScene : public PlaceholderSceneOf<FarmBuildingManageSceneParameter> {
public:
    using Parameter = FarmBuildingManageSceneParameter;
    VELK_MEMBER_ENUM(SceneEvent, ChangeBuilding = 0);

private:
    VELK_REFLECT(FarmBuildingManageScene);
};

} // namespace Velk
