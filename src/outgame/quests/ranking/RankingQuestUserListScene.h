#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "framework/futures/Future.h"
#include "net/api/ApiError.h"
#include "net/session/NetworkManager.h"
#include "outgame/header/IHasOutGameHeader.h"

#include <utility>

namespace Velk {

class RankingPlayerViewModel;
class RankingPlayerWindowViewModel;
class RankingQuestRewardListViewModel;
struct RankingQuestRankingRewardResponse;
class RankingQuestUserListViewModel;
struct RankingQuestActiveRankingResponse;
struct RankingQuestGroupModel;
struct RankingQuestRankingResultResponse;
struct RankingQuestUserModel;

/// The screen of the ranking lists, so that a test can watch their paging.
class RankingQuestUserListSceneBase : public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestRank";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override { return {}; }
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<RankingQuestUserListViewModel>& ViewModel() const { return m_ViewModel; }
    /// The next page to ask for.
    int32_t PageIndex() const { return m_PageIndex; }
    /// A page is on its way, or one failed and the paging has stopped.
    bool IsUpdating() const { return isUpdating; }

protected:
    Ptr<RankingQuestUserListViewModel> m_ViewModel;
    int32_t m_PageIndex = 0;
    int32_t m_MaxScrollIndex = 0;
    bool m_IsReachEmpty = false;
    bool isUpdating = false;
    Ptr<RankingQuestGroupModel> m_GroupModel;
    /// The notice that the first page was refused with.
    Ptr<Net::ApiError> m_Notice;
};

/// The leaderboard of one schedule, a page at a time as the list reaches its bottom: the player's own row, the top
/// players, a player's party and the reward list. A notice on the first page takes the player back to a rebuilt top.
template <class TParam, class TResponse>
class RankingQuestUserListScene : public UIScene<TParam>, public RankingQuestUserListSceneBase {
public:
    using Page = std::pair<Ptr<TResponse>, Ptr<RankingQuestGroupModel>>;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

protected:
    virtual std::string LayoutName() const { return LAYOUT; }
    /// Sends the kind's request for one page; a notice goes to the hook first, and fails the page as any failure does.
    virtual Ptr<Future<Page>> RequestUpdateList(int32_t pageIndex, NetworkManager::NotificationHandler hook) = 0;
    /// The reward list is offered.
    virtual bool CanConfirmReward() const { return false; }

    Routine OnCreateSceneImpl() override;

    /// Sends one page's request and pairs its answer with the schedule that `groupOf` names.
    template <class TApi, class TGroupOf>
    Ptr<Future<Page>> SendPage(const Ptr<TApi>& api, NetworkManager::NotificationHandler hook, TGroupOf groupOf);

    bool ClickBack() {
        this->Complete();
        return true;
    }

private:
    void Connect();
    void OnReachScrollBottom();
};

class CurrentRankingQuestUserListSceneParameter final : public Object {
public:
    Ptr<RankingQuestGroupModel> GroupModel;
};

/// The running ranking of a schedule, with its reward list.
class CurrentRankingQuestUserListScene final
    : public RankingQuestUserListScene<CurrentRankingQuestUserListSceneParameter, RankingQuestActiveRankingResponse> {
public:
    using Parameter = CurrentRankingQuestUserListSceneParameter;

protected:
    Ptr<Future<Page>> RequestUpdateList(int32_t pageIndex, NetworkManager::NotificationHandler hook) override;
    bool CanConfirmReward() const override;

private:
    VELK_REFLECT(CurrentRankingQuestUserListScene);
};

class PreviousRankingQuestUserListSceneParameter final : public Object {
public:
    int32_t RankingQuestScheduleId = 0;
};

/// The final ranking of a past schedule.
class PreviousRankingQuestUserListScene final
    : public RankingQuestUserListScene<PreviousRankingQuestUserListSceneParameter, RankingQuestRankingResultResponse> {
public:
    using Parameter = PreviousRankingQuestUserListSceneParameter;
    static constexpr const char* PREVIOUS_LAYOUT = "New/RankingQuest/UIPrevRankingQuestRank";

protected:
    std::string LayoutName() const override { return PREVIOUS_LAYOUT; }
    Ptr<Future<Page>> RequestUpdateList(int32_t pageIndex, NetworkManager::NotificationHandler hook) override;

private:
    VELK_REFLECT(PreviousRankingQuestUserListScene);
};

/// What the reward list is opened with.
class RankingQuestRewardListSceneParameter final : public Object {
public:
    int32_t ScheduleId = 0;
};

/// The rank bands of a schedule and what each earns. A notice instead of the bands takes the player back to a
/// rebuilt top.
class RankingQuestRewardListScene : public UIScene<RankingQuestRewardListSceneParameter>,
                                    public IRequireSharedSceneUI,
                                    public IHasOutGameHeader {
public:
    using Parameter = RankingQuestRewardListSceneParameter;
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestItem";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<RankingQuestRewardListViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(RankingQuestRewardListScene);

    bool ClickBack();

    Ptr<RankingQuestRankingRewardResponse> m_Response;
    bool m_RequestEnded = false;
    bool m_IsNotification = false;
    Ptr<RankingQuestRewardListViewModel> m_ViewModel;
};

/// One ranked player's best record in a window: the row of the ranking, which closes.
class RankingQuestBestRecordPartyUnitScene : public UIScene<RankingQuestUserModel> {
public:
    static constexpr const char* LAYOUT = "New/RankingQuest/UIRankingQuestPartyRecord";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<RankingPlayerWindowViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(RankingQuestBestRecordPartyUnitScene);

    Ptr<RankingPlayerWindowViewModel> m_ViewModel;
};

} // namespace Velk
