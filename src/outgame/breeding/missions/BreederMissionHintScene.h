#pragma once

#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

class BreederMissionHintSceneParam final : public Object {
public:
    Ptr<BreederMissionHintModel> HintModel;
    Action<> onFinish;
    Action<> onComplete;
};

/// How to go about a breeder mission, in a dialog of its own.
class BreederMissionHintScene : public UIScene<BreederMissionHintSceneParam> {
public:
    using SceneParam = BreederMissionHintSceneParam;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(BreederMissionHintScene);
    void StartImpl() override {
        VELK_PENDING("BreederMissionHintScene");
        CloseAtOnce();
    }
};

} // namespace Velk
