#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/farm/FarmDetail.h"

namespace Velk {

/// What the farm's screens are opened with: the farm and its slots.
class FarmEntranceSceneParameter final : public Object {
public:
    std::optional<Velk::FarmDetail> FarmDetail;
    std::vector<Ptr<UserFarmMountMonsterModel>> MountMonsters;

    /// The farm's record; none without a farm.
    Ptr<UserFarmModel> Farm() const { return FarmDetail ? FarmDetail->UserFarm() : nullptr; }
};

/// The farm's entrance: its slots, each opening the choice of the buddy to train there.
class FarmEntranceScene : public PlaceholderSceneOf<FarmEntranceSceneParameter> {
public:
    using Parameter = FarmEntranceSceneParameter;

private:
    VELK_REFLECT(FarmEntranceScene);
};

} // namespace Velk
