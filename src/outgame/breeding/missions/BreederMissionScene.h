#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/RecordsFwd.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

struct BreederMissionRankListResponse;
struct GeneralItemModel;

/// The breeder missions: the rank panel over the missions, finished ones first. A finished mission is received alone
/// or with all the others; its rewards show, the rank gauge runs through every rank reached, and a rank reached is
/// presented with its rewards. Received missions can be shown too, a page at a time.
class BreederMissionScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* ResourcePath = "New/BreederMission/UIBreederMissionTop";
    static constexpr const char* EMBLEM_CHANGE_EFFECT = "ef_et001_uibreedermission_emblem_change_{0:D6}";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;

    bool IsBusy() const { return m_IsLoading || m_IsPlayGaugeAnimation || m_IsApiRunning || m_IsReceiveProcess; }
    const Ptr<BreederMissionViewModel>& ViewModel() const { return m_ViewModel; }
    const std::set<int32_t>& ReceivedIds() const { return m_ReceivedIds; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;
    void UpdateStep() override;
    void OnStartDestroyScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(BreederMissionScene);

    /// What a receipt brings, the same for one mission and for all.
    struct Receipt final : Object {
        std::vector<int32_t> ids;
        Ptr<UserBreederRankModel> userRank;
        std::vector<Ptr<BreederMissionModel>> missions;
        std::vector<Ptr<BreederRankModel>> skippedRanks;
        std::vector<Ptr<GeneralItemModel>> rewards;
        std::vector<Ptr<BreederRankUpRewardModel>> rankUpRewards;
    };

    template <class TResponse>
    static Ptr<Receipt> MakeReceipt(const TResponse& response, std::vector<int32_t> ids);
    bool Back();
    bool OnTutorialEnd();
    void OnClickReceive(const Ptr<BreederMissionListItemViewModel>& item);
    void OnClickReceiveAll();
    void OnClickHint(const Ptr<BreederMissionListItemViewModel>& item);
    void OnClickClassInfo();
    void OnToggleReceiveFilter(bool show);
    void OnScrollBottom();
    void PushRankList(const Ptr<BreederMissionRankListResponse>& response);

    Routine ReceiveProcess(Ptr<Receipt> receipt);
    Routine LoadEmblemChangeEffect(Ptr<BreederRankModel> rank);
    Routine LoadEmblems(std::vector<Ptr<BreederRankModel>> ranks);
    /// The receipt's rows: gone while received missions are hidden, else marked received at their new place.
    void UpdateReceivedRows(const std::vector<int32_t>& ids);
    void MergeAndEnd(std::vector<Ptr<BreederMissionModel>> missions);
    /// Waits until this screen may push another.
    Routine WaitUntilCanPush();
    Routine PassUnclaimableTutorial();
    void StartClaimingTutorial();
    bool IsReceivedShown() const { return m_EnableReceiveFilter; }

    Ptr<UserBreederRankModel> m_CurrentUserBreederRank;
    std::vector<Ptr<BreederMissionModel>> m_CurrentBreederMission;
    std::map<int, std::vector<Ptr<BreederMissionModel>>> m_PageCache;
    std::vector<Ptr<BreederMissionModel>> m_ReceivedMissions;
    std::set<int32_t> m_ReceivedIds;
    bool m_EnableReceiveFilter = false;
    bool m_LoadLastPage = false;
    bool m_IsLoading = false;
    bool m_IsPlayGaugeAnimation = false;
    bool m_IsApiRunning = false;
    bool m_IsReceiveProcess = false;
    bool m_IsWaitingDialog = false;
    bool m_IsLoadingEffect = false;
    Ptr<BreederMissionViewModel> m_ViewModel;
    Ptr<BreederMissionRankListResponse> m_RankListCache;
    std::vector<Ptr<EffectManager::EffectHolder>> m_EffectHolders;
};

} // namespace Velk
