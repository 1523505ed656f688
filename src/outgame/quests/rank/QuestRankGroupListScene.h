#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/quests/QuestEnums.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Nivora {
class LockHandle;
} // namespace Nivora

namespace Velk {

class QuestRankGroupListViewModel;
class RankGroupFrameViewModel;
class UIInstance;
struct QuestGroupModel;
struct QuestTopResponse;
struct RankQuestListResponse;
struct UserGameContentFlagModel;

/// What the rank group list is opened with: the quest top's answer, which it reads and changes.
class QuestRankGroupListSceneParam final : public Object {
public:
    Ptr<QuestTopResponse> Response;
    /// The rank whose page shows first; 0 shows the current rank's.
    int32_t LastRank = 0;
    /// A quest to open at once: its group opens once the screen is up.
    std::optional<QuestOpenParam> SelectedQuestParam;
    /// The difficulty to change to once the screen is up.
    std::optional<QuestDifficulty> ForceSelectDifficulty;
};

/// The rank quests' groups of the selected difficulty, five to a page, with locked frames for the ranks to come up to
/// the page's end. A group opens its quests; the switch changes between Normal and Hard once Hard is open. A group
/// opened since the last visit shows locked, has its opening played over it, and then unlocks.
class QuestRankGroupListScene : public UIScene<QuestRankGroupListSceneParam>,
                                public IRequireSharedSceneUI,
                                public IHasOutGameHeader {
public:
    using SceneParam = QuestRankGroupListSceneParam;
    static constexpr const char* ITEM_UNLOCK = "unlock";
    static constexpr const char* LOCK = "lock";
    static constexpr const char* REQUEST_BADGE_CLEAR = "request_badge_clear";
    static constexpr const char* REQUEST_CACHE_CLEAR = "request_cache_clear";
    static constexpr const char* LAYOUT = "New/Quest/Mvvm/UIQuestSelectRank";
    static constexpr const char* HARD_MODE_DIALOG = "select_difficultylevel";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool WaitUIClose() const override { return !m_IsImmediateClose; }

    /// None before the list is set up.
    const Ptr<QuestRankGroupListViewModel>& ListViewModel() const { return m_ListViewModel; }
    /// Whether the group's quests are kept from an earlier visit of this screen.
    bool IsCached(int32_t questGroupId) const { return m_CachedRankQuests.contains(questGroupId); }
    /// Opens the quests of the frame's group, or tells how a locked frame opens.
    void OpenGroup(const Ptr<RankGroupFrameViewModel>& frame);

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(QuestRankGroupListScene);

    void SetupList(const Ptr<UserGameContentFlagModel>& releaseFlag);
    void ShowLockedForPerformance(const Ptr<UserGameContentFlagModel>& releaseFlag) const;
    void MovePage();
    void OpenSelectedGroup();
    Routine OpenGroup(Ptr<QuestGroupModel> group);
    void OpenSelectScene(const Ptr<RankQuestListResponse>& list, int32_t rank, int32_t questGroupId);
    void PlayPerformance(Action<> onComplete, Ptr<UserGameContentFlagModel> releaseFlag);
    void CompleteGroupOpenPerformance(const Action<>& onComplete, const Ptr<UserGameContentFlagModel>& releaseFlag);
    Routine PlayHardModeRelease();
    void OnClickHardMode();
    void ChangeDifficulty(QuestDifficulty target, Action<> onComplete);
    void ApplyGroups(const std::vector<Ptr<QuestGroupModel>>& groups, int32_t maxRank);
    Ptr<UserGameContentFlagModel> ReleaseFlagOfSelectedDifficulty() const;
    void ReleaseDifficultyLock();

    bool Back();
    bool Home();
    bool OnClickRankButton() { return false; }
    bool OnClickRankQuestStamp();
    bool RequestCacheClear(const Value& param);
    bool RequestBadgeClear(const Value& param);
    bool OnUpdateUserFlag();

    std::map<int32_t, Ptr<RankQuestListResponse>> m_CachedRankQuests;
    Ptr<UIInstance> m_RankList;
    Ptr<QuestRankGroupListViewModel> m_ListViewModel;
    /// Held from a difficulty change's request until the list has hidden, or the request failed.
    Ptr<LockHandle> m_DifficultyLock;
    /// Run once after the next set-up of the frames, then dropped.
    Action<> m_OnNextSetup;
    bool m_IsImmediateClose = false;
};

} // namespace Velk
