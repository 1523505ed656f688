#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// What the login bonus screen is opened with.
class LoginBonusSceneParam final : public Object {
public:
    Action<> OnComplete;
};

/// The day's login bonus.
class LoginBonusScene : public UIScene<LoginBonusSceneParam> {
public:
    /// Opens the screen over `scene`; `OnComplete` once it has closed.
    static void Open(AppGameScene& /*scene*/, const Ptr<LoginBonusSceneParam>& param) {
        VELK_PENDING("LoginBonusScene");
        param->OnComplete.Invoke();
    }

private:
    VELK_REFLECT(LoginBonusScene);
};

} // namespace Velk
