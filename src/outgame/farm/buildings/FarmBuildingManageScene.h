#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/farm/UserFarmRecords.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class FarmBuildingManageViewModel;

/// The farm whose buildings are managed.
class FarmBuildingManageSceneParameter final : public Object {
public:
    std::optional<Velk::FarmDetail> FarmDetail;
};

/// The training buildings of a farm, one element per position, over the hidden town: each opens its upgrade or the
/// change of the building standing there. It completes with ChangeBuilding when one changed, else with no event.
class FarmBuildingManageScene : public UIScene<FarmBuildingManageSceneParameter>,
                                public IRequireSharedSceneUI,
                                public IHasOutGameHeader {
public:
    using Parameter = FarmBuildingManageSceneParameter;
    using PositionsProvider = SimpleModel<std::vector<Ptr<UserFarmBuildingPositionModel>>>;
    VELK_MEMBER_ENUM(SceneEvent, ChangeBuilding = 0);

    static constexpr const char* LAYOUT = "New/Farm/Contact/UIFarmTrainingDeviceList";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    bool HideUIOnPause() const override { return false; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        using enum UIOutGameHeaderViewModel::FrameType;
        return type == Title || type == TitleInfo || type == Money;
    }

    const Ptr<FarmBuildingManageViewModel>& ViewModel() const { return m_ViewModel; }
    const std::vector<Ptr<UserFarmBuildingPositionModel>>& Positions() const { return m_Positions->GetValue(); }
    bool IsChanged() const { return m_IsChanged; }

    /// Only while the screen is active; with ChangeBuilding when a building changed.
    bool Escape() override;

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(FarmBuildingManageScene);

    void OnClickUpgrade(Ptr<UserFarmBuildingModel> building);
    void OnClickChange(Ptr<UserFarmBuildingModel> building);
    bool OnUpgraded(const Value& building);
    bool OnAssigned(const Value& position);
    bool OnClickTitleInfo();
    bool OnClickBack();
    void SetMapActive(bool active);

    Ptr<PositionsProvider> m_Positions = Make<PositionsProvider>();
    Ptr<FarmBuildingManageViewModel> m_ViewModel;
    bool m_IsChanged = false;
};

} // namespace Velk
