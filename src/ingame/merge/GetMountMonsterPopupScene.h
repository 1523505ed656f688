#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

struct UserMountMonsterModel;

/// The mount monster a merge has just given the player: its model, name, grade and skills, with renaming, the
/// detail popup and selling; closing it goes back to the quest.
class GetMountMonsterPopupScene : public UIScene<void> {
public:
    struct SceneParameter final : Object {
        Ptr<UserMountMonsterModel> userMountMonster;
        bool isNew = false;
        /// Play stands still while the popup is open.
        bool isInGamePause = true;
        /// When the screen finishes.
        Action<> OnComplete;
        /// After a rename or the detail popup.
        Action<> OnChangeMountMonsterName;
    };

private:
    VELK_REFLECT(GetMountMonsterPopupScene);
    /// Ends at once while the popup's reveal is not written; the quest goes on as after a close.
    void OnCompleteCreateScene() override {
        VELK_PENDING("GetMountMonsterPopupScene");
        Complete();
    }
    void FinishImpl() override;
};

} // namespace Velk
