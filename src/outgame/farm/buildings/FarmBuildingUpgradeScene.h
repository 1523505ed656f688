#pragma once

#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/farm/UserFarmRecords.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class FarmBuildingUpgradeViewModel;

/// One building's upgrade to its next level: the values it will train, its price in money and items, and the upgrade
/// itself, which the server decides. It completes with Upgrade and the building when one went through.
class FarmBuildingUpgradeScene : public UIScene<UserFarmBuildingModel>,
                                 public IRequireSharedSceneUI,
                                 public IHasOutGameHeader {
public:
    VELK_MEMBER_ENUM(SceneEvent, Upgrade = 0);

    static constexpr const char* LAYOUT = "New/Farm/Contact/UIFarmTrainingDeviceUpGrade";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        using enum UIOutGameHeaderViewModel::FrameType;
        return type == Title || type == Money;
    }
    /// Only while the screen is active, the scenes are at rest and its UI takes input.
    bool Escape() override;

    const Ptr<FarmBuildingUpgradeViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsUpgraded() const { return m_IsUpgraded; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FarmBuildingUpgradeScene);

    void OnClickOk();
    Routine SendUpgrade();
    void OnAnimationEnd();
    bool OnClickBack();

    Ptr<UserFarmBuildingModel> m_Building;
    Ptr<FarmBuildingUpgradeViewModel> m_ViewModel;
    bool m_IsUpgraded = false;
    bool m_IsSending = false;
};

} // namespace Velk
