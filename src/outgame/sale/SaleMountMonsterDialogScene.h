#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

struct UserMountMonsterModel;

/// Sells one mount monster at once, without the bag list: the single-item sale confirmation, then the sale, after
/// which the quest and the opener are told that the monster is gone.
class SaleMountMonsterDialogScene : public UIScene<void> {
public:
    class SceneParameter final : public Object {
    public:
        /// The monster to sell.
        Ptr<UserMountMonsterModel> userMountMonster;
        /// Run after the sale succeeded.
        Action<> OnExecuteSale;
    };

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(SaleMountMonsterDialogScene);
    void StartImpl() override {
        VELK_PENDING("SaleMountMonsterDialogScene");
        CloseAtOnce();
    }
};

} // namespace Velk
