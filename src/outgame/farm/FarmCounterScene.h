#pragma once

#include "app/scenes/AppGameScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

/// The farm counter: the farms, their training and buddies, opened from the home's farm menu.
class FarmCounterScene : public AppGameScene {
public:
    class SceneParam final : public Object {
    public:
        std::vector<Ptr<UserFarmModel>> UserFarmModels;
        std::vector<Ptr<UserFarmBuildingModel>> UserFarmBuildingModels;
        Action<> OnClose;
    };

private:
    VELK_REFLECT(FarmCounterScene);
    void StartImpl() override {
        VELK_PENDING("FarmCounterScene");
        CloseAtOnce();
    }
};

} // namespace Velk
