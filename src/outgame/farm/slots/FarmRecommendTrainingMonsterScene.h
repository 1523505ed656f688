#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/farm/counter/FarmEntranceScene.h"

namespace Velk {

class RecommendationSetting;
class RecommendationSettingViewModel;
class MountMonsterInfo;
struct FarmAssignSlotModel;

/// Fills the farm's slots with the best monsters that can still grow there, by the player's recommendation settings,
/// in one request; it completes with Assigned and the farm's new slots, or without an event when nothing changes.
/// The settings start at their defaults each time it opens.
class FarmRecommendTrainingMonsterScene : public UIScene<FarmEntranceSceneParameter> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Assigned = 0);

    static constexpr const char* LAYOUT = "New/Party/New/UIRecommendMaumonSet";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

    /// For slots 1 to the number of slot records: the k-th candidate's id, or the empty id past the candidates; a
    /// slot whose record already holds its target is left out.
    static std::vector<Ptr<FarmAssignSlotModel>> CreateSlotModels(
        const std::vector<Ptr<MountMonsterInfo>>& sorted, const std::vector<Ptr<UserFarmMountMonsterModel>>& slots);
    /// The player's living monsters that the farm can still grow, in the registry's order, sorted by the setting.
    static std::vector<Ptr<MountMonsterInfo>> Candidates(const RecommendationSetting& setting,
                                                         const Velk::FarmDetail& farm);

    const Ptr<RecommendationSettingViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsSending() const { return m_IsSending; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FarmRecommendTrainingMonsterScene);

    void OnSubmit();
    void OnCancel() { Escape(); }
    Routine Send(std::vector<Ptr<MountMonsterInfo>> sorted);
    Routine SendRequest(std::vector<Ptr<FarmAssignSlotModel>> plan);
    Routine SendTutorialRequest(std::vector<Ptr<FarmAssignSlotModel>> plan);

    Ptr<RecommendationSetting> m_Setting;
    Ptr<RecommendationSettingViewModel> m_ViewModel;
    bool m_IsSending = false;
};

} // namespace Velk
