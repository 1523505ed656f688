#pragma once

#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class FarmChangeBuildingViewModel;
struct UserFarmBuildingModel;
struct UserFarmBuildingPositionModel;

/// The change of the building at one position: the farm, every owned building, the positions and the building
/// tapped in the list, whose position is found as the parameter is made.
class FarmBuildingAssignSceneParameter final : public Object {
public:
    FarmBuildingAssignSceneParameter(std::optional<Velk::FarmDetail> farmDetail,
                                     std::vector<Ptr<UserFarmBuildingModel>> ownedBuildings,
                                     std::vector<Ptr<UserFarmBuildingPositionModel>> buildingPositions,
                                     Ptr<UserFarmBuildingModel> currentBuilding);

    std::optional<Velk::FarmDetail> FarmDetail;
    std::vector<Ptr<UserFarmBuildingModel>> OwnedBuildings;
    std::vector<Ptr<UserFarmBuildingPositionModel>> BuildingPositions;
    Ptr<UserFarmBuildingModel> CurrentBuilding;
    /// The first position that holds the current building; none when none does.
    Ptr<UserFarmBuildingPositionModel> CurrentBuildingPosition;
};

/// Chooses which owned building stands at a position. A building standing anywhere closes it without a request;
/// another is placed there and the screen completes with Assigned and the new position record.
class FarmBuildingAssignScene : public UIScene<FarmBuildingAssignSceneParameter>,
                                public IRequireSharedSceneUI,
                                public IHasOutGameHeader {
public:
    using Parameter = FarmBuildingAssignSceneParameter;
    VELK_MEMBER_ENUM(SceneEvent, Assigned = 0);

    static constexpr const char* LAYOUT = "New/Farm/Contact/UIFarmChangeTrainingDevice";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<FarmChangeBuildingViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FarmBuildingAssignScene);

    void OnSubmit(Ptr<UserFarmBuildingModel> building);
    Routine SendAssign(Ptr<UserFarmBuildingModel> building);
    bool OnClickBack();

    Ptr<FarmChangeBuildingViewModel> m_ViewModel;
    bool m_IsSending = false;
};

} // namespace Velk
