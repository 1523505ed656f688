#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class ParentalSettingViewModel;

/// Turns the purchase lock on with a new password, or off with the one that is set.
class ParentalSettingScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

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
