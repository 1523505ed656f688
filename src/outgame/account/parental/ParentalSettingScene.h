#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/account/TitledOutGameHeader.h"

namespace Velk {

class ParentalSettingViewModel;

/// Turns the purchase lock on with a new password, or off with the one that is set.
class ParentalSettingScene : public UIScene<>, public TitledOutGameHeader {
public:
    std::string Title() const override;

    void SubmitUnsetPassword(const std::string& password);

private:
    VELK_REFLECT(ParentalSettingScene);

    Routine OnCreateSceneImpl() override;
    void ClickToggle();
    /// The switch follows the server's record, never a local guess.
    void ShowParentalSetting();
    bool Back();

    Ptr<ParentalSettingViewModel> m_SettingViewModel;
};

} // namespace Velk
