#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/farm/FarmDetail.h"

namespace Velk {

class FarmMountMonsterAssignViewModel;

/// What the farm's screens are opened with: the farm and its slots.
class FarmEntranceSceneParameter final : public Object {
public:
    std::optional<Velk::FarmDetail> FarmDetail;
    std::vector<Ptr<UserFarmMountMonsterModel>> MountMonsters;

    /// The farm's record; none without a farm.
    Ptr<UserFarmModel> Farm() const { return FarmDetail ? FarmDetail->UserFarm() : nullptr; }
};

/// The farm's entrance: its six slots with the monsters training there, and the ways on to a slot's buddy, the
/// recommended assignment, special training, the buildings and the farm's info. It keeps the farm and its slots and
/// shows them anew when a screen above changes them.
class FarmEntranceScene : public UIScene<FarmEntranceSceneParameter>, public IRequireSharedSceneUI {
public:
    using Parameter = FarmEntranceSceneParameter;
    using FarmProvider = SimpleModel<std::optional<Velk::FarmDetail>>;
    using SlotsProvider = SimpleModel<std::vector<Ptr<UserFarmMountMonsterModel>>>;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    bool HideUIOnPause() const override { return true; }

    const Ptr<FarmMountMonsterAssignViewModel>& ViewModel() const { return m_ViewModel; }
    const std::optional<Velk::FarmDetail>& FarmDetail() const { return m_FarmDetail->GetValue(); }
    const std::vector<Ptr<UserFarmMountMonsterModel>>& MountMonsters() const { return m_MountMonsters->GetValue(); }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FarmEntranceScene);

    Ptr<Parameter> CurrentParameter() const;

    void OnClickInfo();
    void OnClickRecommend();
    void OnClickSetMountMonster(int32_t number);
    void OnClickChangeMountMonster(Ptr<UserFarmMountMonsterModel> slot);
    void OnClickFarmBuilding();
    void OnClickSpecialTraining();

    bool OnAssigned(const Value& dataSet);
    bool OnChangeBuilding();
    bool OnTrained(const Value& slots);
    bool OnClickBack();
    bool OnUpdateNickName();
    void RebuildFarmDetail();

    Ptr<FarmProvider> m_FarmDetail = Make<FarmProvider>();
    Ptr<SlotsProvider> m_MountMonsters = Make<SlotsProvider>();
    Ptr<FarmMountMonsterAssignViewModel> m_ViewModel;
};

} // namespace Velk
