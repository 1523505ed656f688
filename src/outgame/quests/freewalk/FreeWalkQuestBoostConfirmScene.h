#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// Asks whether to spend points on the free-walk boost of the running quest.
class FreeWalkQuestBoostConfirmScene : public UIScene<> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(FreeWalkQuestBoostConfirmScene);
    void StartImpl() override {
        VELK_PENDING("FreeWalkQuestBoostConfirmScene");
        CloseAtOnce();
    }
};

} // namespace Velk
