#pragma once

#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

/// What the stacked birth presentation is opened with: the hatched monsters, in order.
class HatchingBirthStackSceneParam final : public Object {
public:
    std::vector<Ptr<MountMonsterBornResultModel>> Models;
    Action<> OnComplete;
};

/// The births of hatched eggs, one after the other, after the hatching dialog.
class HatchingBirthStackScene : public UIScene<HatchingBirthStackSceneParam> {
public:
    /// Opens the presentation over `scene`; `OnComplete` once the last birth has been shown.
    static void Open(AppGameScene& /*scene*/, const Ptr<HatchingBirthStackSceneParam>& param) {
        VELK_PENDING("HatchingBirthStackScene");
        param->OnComplete.Invoke();
    }

private:
    VELK_REFLECT(HatchingBirthStackScene);
};

} // namespace Velk
